/*
 * Looks texts up through one installed translator and writes numbers in one installed style, both
 * held in function-local statics that the whole program shares. A lookup that comes back empty
 * falls back to the English source. Placeholders outlast the lookup and are filled afterwards, %1
 * to %9 by Format and %n by PutCount. Nothing here locks the shared state, so installing a
 * language must not overlap with lookups on another thread.
 */
#include "Translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace {

// Built on the first call, so even a lookup during another file's static initialisation finds a
// constructed, empty translator.
Translator& CurrentTranslator() {
    static Translator translator;
    return translator;
}

NumberStyle& Style() {
    static NumberStyle style;
    return style;
}

// An accented look-alike for each ASCII letter, so the pseudo language stays
// readable: "Find" becomes "Ƒíñð".
constexpr std::array<const char*, 26> AccentedLower = {"á", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "í",
                                                       "ĵ", "ķ", "ĺ", "ɱ", "ñ", "ó", "þ", "ǫ", "ŕ",
                                                       "š", "ţ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
constexpr std::array<const char*, 26> AccentedUpper = {"Á", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Í",
                                                       "Ĵ", "Ķ", "Ĺ", "Ṁ", "Ñ", "Ó", "Þ", "Ǫ", "Ŕ",
                                                       "Š", "Ţ", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};

// Where a piece the program or the toolkit reads begins: a placeholder
// (%1, %n, %%), markup (<b>), an entity (&amp;) or a mnemonic (&F).
std::size_t KeptLength(std::string_view text, std::size_t i) {
    // The result is the number of bytes to copy unchanged, 0 where no such piece starts: 3 for
    // "%L1", 5 for "&amp;", 2 for "&F".
    const char c = text[i];
    if (c == '%' && i + 1 < text.size()) {
        const char next = text[i + 1];
        if (std::isdigit(static_cast<unsigned char>(next)) || next == 'n' || next == '%' ||
            next == 'L') {
            return next == 'L' && i + 2 < text.size() ? 3 : 2;
        }
    }
    if (c == '<') {
        const std::size_t end = text.find('>', i);
        return end == std::string_view::npos ? 1 : end - i + 1;
    }
    if (c == '&' && i + 1 < text.size()) {
        const std::size_t end = text.find(';', i);
        // A later semicolon may be plain punctuation, so an entity has to end within eight bytes
        // of the & and hold no space. "&Go on;" fails on the space and keeps only "&G", as a
        // mnemonic.
        if (end != std::string_view::npos && end - i <= 8 &&
            text.substr(i + 1, end - i - 1).find(' ') == std::string_view::npos) {
            return end - i + 1;
        }
        return 2;
    }
    return 0;
}

} // namespace

void SetTranslator(Translator translator) {
    CurrentTranslator() = std::move(translator);
}

bool Translating() {
    return static_cast<bool>(CurrentTranslator());
}

std::string Translated(const char* context, const char* source, const char* disambiguation,
                       int count) {
    const Translator& translator = CurrentTranslator();
    return translator ? translator(context, source, disambiguation, count) : std::string();
}

std::string Translate(const char* context, const char* source) {
    std::string text = Translated(context, source, nullptr, -1);
    return text.empty() ? std::string(source) : text;
}

std::string TranslateCount(const char* context, const char* one, const char* other, int count) {
    std::string text = Translated(context, one, other, count);
    // The English fallback goes by count == 1 alone, so 0 takes the other form. The %n is still in
    // the result.
    return text.empty() ? std::string(count == 1 ? one : other) : text;
}

std::string PutCount(std::string_view text, std::string_view count) {
    std::string put;
    put.reserve(text.size() + count.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            put += count;
            ++i;
        } else {
            put += text[i];
        }
    }
    return put;
}

int CountForForm(std::string_view decimal) {
    // Six digits plus the added million fit an int however long the count is: "1234567890" gives
    // 1567890, and "1000001" gives 1000001 rather than 1. The text must be digits only; an empty
    // one gives 0.
    const std::size_t kept = std::min<std::size_t>(decimal.size(), 6);
    int last = 0;
    for (const char digit : decimal.substr(decimal.size() - kept)) {
        last = last * 10 + (digit - '0');
    }
    return decimal.size() > 6 ? 1000000 + last : last;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // An inserted argument isn't scanned again, so a "%1" inside it stays as text. A
            // placeholder without an argument is copied as it stands, and one digit is read: "%12"
            // is the first argument followed by "2".
            if (index < arguments.size()) {
                text += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void SetNumberStyle(NumberStyle style) {
    Style() = std::move(style);
}

// A reference to the shared style, not a copy: it shows whatever SetNumberStyle installs later.
const NumberStyle& CurrentNumberStyle() {
    return Style();
}

std::string PercentText(double percent, int decimals) {
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, percent);
    std::string text = digits;
    // With decimals at 0 there is no point to replace. 12.5 at one decimal becomes "12,5" under a
    // style whose mark is a comma, before the spacing and % are added.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, Style().DecimalMark);
    }
    return text + Style().PercentSpace + "%";
}

std::string PseudoText(std::string_view source) {
    std::string text = "[";
    std::size_t letters = 0;
    for (std::size_t i = 0; i < source.size();) {
        // Kept pieces don't count as letters, so they add no padding: "%n steps" has five letters,
        // hence (5 + 2) / 3 = 2 marks, and becomes "[%n šţéþš~·]".
        if (const std::size_t kept = KeptLength(source, i); kept > 0) {
            text += source.substr(i, kept);
            i += kept;
            continue;
        }
        const char c = source[i];
        if (c >= 'a' && c <= 'z') {
            text += AccentedLower[static_cast<std::size_t>(c - 'a')];
            ++letters;
        } else if (c >= 'A' && c <= 'Z') {
            text += AccentedUpper[static_cast<std::size_t>(c - 'A')];
            ++letters;
        } else {
            text += c;
        }
        ++i;
    }
    // A third longer, as German and French run.
    for (std::size_t i = 0; i < (letters + 2) / 3; ++i) {
        text += i % 2 == 0 ? "~" : "·";
    }
    return text + "]";
}

std::string GroupedDigits(std::string_view digits) {
    const NumberStyle& style = CurrentNumberStyle();
    // Besides leaving short numbers alone, this keeps a zero Higher from reaching the remainder
    // below.
    if (static_cast<int>(digits.size()) < style.FewestDigits || style.First <= 0 ||
        style.Higher <= 0) {
        return std::string(digits);
    }
    // Separators from the right: after the lowest group, then every Higher digits.
    std::string text;
    const auto size = static_cast<int>(digits.size());
    for (int i = 0; i < size; ++i) {
        const int fromRight = size - i;
        // With First 3 and Higher 2, "1234567" gets a separator where 5 and 3 digits remain:
        // "12,34,567". The i > 0 test prevents a leading separator when the groups come out even,
        // as for "123456" in threes.
        if (i > 0 && fromRight >= style.First && (fromRight - style.First) % style.Higher == 0) {
            text += style.Separator;
        }
        text += digits[static_cast<std::size_t>(i)];
    }
    return text;
}
