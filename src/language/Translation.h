#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The user's language for the texts the plain libraries write. Both faces
// install it once at start-up, before any text is made: the desktop from
// Qt's catalogues, the page from the same catalogues converted. Until then,
// and for English, every text is its English source.
//
// Texts are looked up by a context (the part that says them) and their
// English source, so that Qt Linguist's tools find them: the build tells
// lupdate that Translate is spelled as Qt's translate.

// Marks a text for lupdate where it is defined, to be translated where it is
// shown; the same as Qt's macro, for code without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs the language; an empty translator returns to English.
void SetTranslator(Translator translator);

// The text in the user's language, UTF-8.
std::string Translate(const char* context, const char* source);

// The pattern with %1 ... %9 replaced by the arguments in order, as Qt's
// QString::arg() does, so a translation may put them in any order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// How the language writes a large count and a share: "1,234,567" and
// "12.5 %" in English, "1.234.567" and "12,5 %" in German, "12,34,567" in
// Hindi. Explore's counts and the surveys' shares follow it; the table's
// numbers stay plain, and the digits are 0-9 in every language.
struct NumberStyle {
    std::string Separator = ",";
    int First = 3;        // digits in the lowest group
    int Higher = 3;       // digits in each group above it
    int FewestDigits = 4; // shorter numbers stay ungrouped ("1234" in Spanish)
    std::string DecimalMark = ".";
};
void SetNumberStyle(NumberStyle style);
const NumberStyle& CurrentNumberStyle();

// "12.5 %" with the language's decimal mark, `decimals` after it.
std::string PercentText(double percent, int decimals);

// The test language: every text visibly changed and a third longer, its
// placeholders, markup and mnemonics kept, so that a text that bypasses
// translation, or a widget too small for a longer language, shows at once.
inline constexpr const char* PseudoLanguage = "en_XA";
std::string PseudoText(std::string_view source);
