#pragma once

#include "language/Translation.h"

#include <algorithm>
#include <emscripten/val.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Where the page's catalogue keeps the language's plural rule.
inline constexpr const char* PluralRuleKey = "\x04plural";

// The page's language for what the C++ says: the catalogue the page read
// (keys "context\x04source", as Qt's catalogues are keyed) or the pseudo
// language, and how the language groups digits. Each module has its own
// copy of the plain libraries, so the page tells each of them.
inline void UseLanguage(emscripten::val catalogue, bool pseudo, std::string separator, int first,
                        int higher, int fewest, std::string decimalMark, std::string percentSpace) {
    SetNumberStyle({std::move(separator), first, higher, fewest, std::move(decimalMark),
                    std::move(percentSpace)});
    if (pseudo) {
        SetTranslator([](const char*, const char* source, const char* other, int count) {
            return PseudoText(count >= 0 && count != 1 ? other : source);
        });
        return;
    }
    auto texts = std::make_shared<std::unordered_map<std::string, std::string>>();
    const emscripten::val keys =
        emscripten::val::global("Object").call<emscripten::val>("keys", catalogue);
    for (const std::string& key : emscripten::vecFromJSArray<std::string>(keys)) {
        (*texts)[key] = catalogue[key].as<std::string>();
    }
    if (texts->empty()) {
        SetTranslator({});
        return;
    }
    // The counts that take a numerus entry's first form, as Qt's rule for
    // the language has them ("0,1" in French); every other count takes the
    // last. A numerus entry's forms are kept joined by \x1f.
    std::vector<int> firstForm;
    if (const auto rule = texts->find(PluralRuleKey); rule != texts->end()) {
        std::size_t at = 0;
        while (at < rule->second.size()) {
            const std::size_t end = std::min(rule->second.find(',', at), rule->second.size());
            firstForm.push_back(std::stoi(rule->second.substr(at, end - at)));
            at = end + 1;
        }
    }
    SetTranslator([texts, firstForm](const char* context, const char* source, const char*,
                                     int count) {
        const auto found = texts->find(std::string(context) + '\x04' + source);
        if (found == texts->end()) {
            return std::string();
        }
        if (count < 0) {
            return found->second;
        }
        const std::string& forms = found->second;
        const bool first = std::find(firstForm.begin(), firstForm.end(), count) != firstForm.end();
        const std::size_t last = forms.rfind('\x1f');
        if (first || last == std::string::npos) {
            return forms.substr(0, forms.find('\x1f'));
        }
        return forms.substr(last + 1);
    });
}

inline std::string PseudoPageText(const std::string& source) {
    return PseudoText(source);
}
