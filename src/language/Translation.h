#pragma once

#include <cstdint>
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

// The installed language's text for a source: `count` is -1 for a plain
// text, the count for one whose words agree with it (Qt's numerus forms,
// `disambiguation` then its other English form). Empty where the language
// has no translation.
using Translator = std::function<std::string(const char* context, const char* source,
                                             const char* disambiguation, int count)>;

// Installs the language; an empty translator returns to English.
void SetTranslator(Translator translator);
// A language other than English is installed (the pseudo language too).
bool Translating();

// What the installed translator says, empty where it has nothing: for a
// module with its own copy of these libraries to speak the same language.
std::string Translated(const char* context, const char* source, const char* disambiguation,
                       int count);

// The text in the user's language, UTF-8.
std::string Translate(const char* context, const char* source);

// A text whose words agree with a count, "%n step" or "%n steps" in
// English, in the form the language takes for `count`, its %n left for
// PutCount: the caller writes the count as it writes other numbers. lupdate
// reads it as Qt's translate(context, one, other, n), a numerus entry; pass
// the count as a name, as lupdate never finishes on a call in its place.
std::string TranslateCount(const char* context, const char* one, const char* other, int count);

// `text` with every %n replaced by `count` as written.
std::string PutCount(std::string_view text, std::string_view count);

// A count written in decimal digits, for choosing a form: past a million,
// its last six digits kept (no language's rule looks further) and never 0
// or 1.
int CountForForm(std::string_view decimal);

// The pattern with %1 ... %9 replaced by the arguments in order, as Qt's
// QString::arg() does, so a translation may put them in any order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// How the language writes a large count and a share: "1,234,567" and
// "12.5%" in English, "1.234.567" and "12,5 %" in German, "12,34,567" in
// Hindi. Explore's counts and the surveys' shares follow it; the table's
// numbers stay plain, and the digits are 0-9 in every language.
struct NumberStyle {
    std::string Separator = ",";
    int First = 3;        // digits in the lowest group
    int Higher = 3;       // digits in each group above it
    int FewestDigits = 4; // shorter numbers stay ungrouped ("1234" in Spanish)
    std::string DecimalMark = ".";
    // Between a share and its % sign, as CLDR writes the language's
    // percentages: none in English ("12.5%"), a no-break space in German,
    // Spanish and French.
    std::string PercentSpace;
};
void SetNumberStyle(NumberStyle style);
const NumberStyle& CurrentNumberStyle();

// A count's decimal digits grouped as the language writes them: "9,990" in
// English, "9990" in Spanish (which groups from five digits), "12,34,567"
// in Hindi.
std::string GroupedDigits(std::string_view digits);

// "12.5%" with the language's decimal mark and spacing, `decimals` after it.
std::string PercentText(double percent, int decimals);

// The test language: every text visibly changed and a third longer, its
// placeholders, markup and mnemonics kept, so that a text that bypasses
// translation, or a widget too small for a longer language, shows at once.
inline constexpr const char* PseudoLanguage = "en_XA";
std::string PseudoText(std::string_view source);
