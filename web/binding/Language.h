#pragma once

#include "language/Translation.h"

#include <emscripten/val.h>
#include <memory>
#include <string>
#include <unordered_map>

// The page's language for what the C++ says: the catalogue the page read
// (keys "context\x04source", as Qt's catalogues are keyed) or the pseudo
// language, and how the language groups digits. Each module has its own
// copy of the plain libraries, so the page tells each of them.
inline void UseLanguage(emscripten::val catalogue, bool pseudo, std::string separator, int first,
                        int higher, int fewest, std::string decimalMark) {
    SetNumberStyle({std::move(separator), first, higher, fewest, std::move(decimalMark)});
    if (pseudo) {
        SetTranslator([](const char*, const char* source) { return PseudoText(source); });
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
    SetTranslator([texts](const char* context, const char* source) {
        const auto found = texts->find(std::string(context) + '\x04' + source);
        return found == texts->end() ? std::string(source) : found->second;
    });
}

inline std::string PseudoPageText(const std::string& source) {
    return PseudoText(source);
}
