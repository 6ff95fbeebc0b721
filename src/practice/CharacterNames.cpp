/*
 * Decodes UTF-8 one code point at a time and spells out the characters a reader could not see.
 * CharacterAt is the base of the rest: CharacterName looks its value up in the table and gives
 * back either a code point with a name or the text unchanged, and IsOneCharacter compares its
 * length with the whole string. Bytes that are not valid UTF-8 come out as U+FFFD with length 1,
 * and since U+FFFD is in the table too, they get named instead of being passed on raw. Nothing
 * here keeps state between calls.
 */
#include "CharacterNames.h"

namespace {

// The characters that show nothing, or not themselves, by their Unicode
// names (for controls, their aliases): a sentence that names one says
// something a teacher can see.
struct NamedCharacter {
    // Both ends are inclusive; an entry for a single character has First equal to Last.
    char32_t First;
    char32_t Last;    // a range is named by one name and a number,
    const char* Name; // none for a range without one
    // The number First gets, counting up from there; read only for a named entry that spans more
    // than one character.
    int FirstNumber = 0;
};

// Ranges must not overlap, since the first match wins. The order is not strictly ascending
// (U+E007F stands before U+E0020), so a binary search would need it sorted first. Ordinary spaces
// such as U+0020 and U+00A0 are not listed and so come back as themselves.
constexpr NamedCharacter InvisibleCharacters[] = {
    {0x0000, 0x0000, "NULL"},
    {0x0001, 0x0001, "START OF HEADING"},
    {0x0002, 0x0002, "START OF TEXT"},
    {0x0003, 0x0003, "END OF TEXT"},
    {0x0004, 0x0004, "END OF TRANSMISSION"},
    {0x0005, 0x0005, "ENQUIRY"},
    {0x0006, 0x0006, "ACKNOWLEDGE"},
    {0x0007, 0x0007, "ALERT"},
    {0x0008, 0x0008, "BACKSPACE"},
    {0x0009, 0x0009, "CHARACTER TABULATION"},
    {0x000A, 0x000A, "LINE FEED"},
    {0x000B, 0x000B, "LINE TABULATION"},
    {0x000C, 0x000C, "FORM FEED"},
    {0x000D, 0x000D, "CARRIAGE RETURN"},
    {0x000E, 0x000E, "SHIFT OUT"},
    {0x000F, 0x000F, "SHIFT IN"},
    {0x0010, 0x0010, "DATA LINK ESCAPE"},
    {0x0011, 0x0011, "DEVICE CONTROL ONE"},
    {0x0012, 0x0012, "DEVICE CONTROL TWO"},
    {0x0013, 0x0013, "DEVICE CONTROL THREE"},
    {0x0014, 0x0014, "DEVICE CONTROL FOUR"},
    {0x0015, 0x0015, "NEGATIVE ACKNOWLEDGE"},
    {0x0016, 0x0016, "SYNCHRONOUS IDLE"},
    {0x0017, 0x0017, "END OF TRANSMISSION BLOCK"},
    {0x0018, 0x0018, "CANCEL"},
    {0x0019, 0x0019, "END OF MEDIUM"},
    {0x001A, 0x001A, "SUBSTITUTE"},
    {0x001B, 0x001B, "ESCAPE"},
    {0x001C, 0x001C, "INFORMATION SEPARATOR FOUR"},
    {0x001D, 0x001D, "INFORMATION SEPARATOR THREE"},
    {0x001E, 0x001E, "INFORMATION SEPARATOR TWO"},
    {0x001F, 0x001F, "INFORMATION SEPARATOR ONE"},
    {0x007F, 0x007F, "DELETE"},
    {0x0080, 0x0080, "PADDING CHARACTER"},
    {0x0081, 0x0081, "HIGH OCTET PRESET"},
    {0x0082, 0x0082, "BREAK PERMITTED HERE"},
    {0x0083, 0x0083, "NO BREAK HERE"},
    {0x0084, 0x0084, "INDEX"},
    {0x0085, 0x0085, "NEXT LINE"},
    {0x0086, 0x0086, "START OF SELECTED AREA"},
    {0x0087, 0x0087, "END OF SELECTED AREA"},
    {0x0088, 0x0088, "CHARACTER TABULATION SET"},
    {0x0089, 0x0089, "CHARACTER TABULATION WITH JUSTIFICATION"},
    {0x008A, 0x008A, "LINE TABULATION SET"},
    {0x008B, 0x008B, "PARTIAL LINE FORWARD"},
    {0x008C, 0x008C, "PARTIAL LINE BACKWARD"},
    {0x008D, 0x008D, "REVERSE LINE FEED"},
    {0x008E, 0x008E, "SINGLE SHIFT TWO"},
    {0x008F, 0x008F, "SINGLE SHIFT THREE"},
    {0x0090, 0x0090, "DEVICE CONTROL STRING"},
    {0x0091, 0x0091, "PRIVATE USE ONE"},
    {0x0092, 0x0092, "PRIVATE USE TWO"},
    {0x0093, 0x0093, "SET TRANSMIT STATE"},
    {0x0094, 0x0094, "CANCEL CHARACTER"},
    {0x0095, 0x0095, "MESSAGE WAITING"},
    {0x0096, 0x0096, "START OF GUARDED AREA"},
    {0x0097, 0x0097, "END OF GUARDED AREA"},
    {0x0098, 0x0098, "START OF STRING"},
    {0x0099, 0x0099, "SINGLE GRAPHIC CHARACTER INTRODUCER"},
    {0x009A, 0x009A, "SINGLE CHARACTER INTRODUCER"},
    {0x009B, 0x009B, "CONTROL SEQUENCE INTRODUCER"},
    {0x009C, 0x009C, "STRING TERMINATOR"},
    {0x009D, 0x009D, "OPERATING SYSTEM COMMAND"},
    {0x009E, 0x009E, "PRIVACY MESSAGE"},
    {0x009F, 0x009F, "APPLICATION PROGRAM COMMAND"},
    {0x00AD, 0x00AD, "SOFT HYPHEN"},
    {0x034F, 0x034F, "COMBINING GRAPHEME JOINER"},
    {0x061C, 0x061C, "ARABIC LETTER MARK"},
    {0x115F, 0x115F, "HANGUL CHOSEONG FILLER"},
    {0x1160, 0x1160, "HANGUL JUNGSEONG FILLER"},
    {0x17B4, 0x17B4, "KHMER VOWEL INHERENT AQ"},
    {0x17B5, 0x17B5, "KHMER VOWEL INHERENT AA"},
    {0x180B, 0x180B, "MONGOLIAN FREE VARIATION SELECTOR ONE"},
    {0x180C, 0x180C, "MONGOLIAN FREE VARIATION SELECTOR TWO"},
    {0x180D, 0x180D, "MONGOLIAN FREE VARIATION SELECTOR THREE"},
    {0x180E, 0x180E, "MONGOLIAN VOWEL SEPARATOR"},
    {0x180F, 0x180F, "MONGOLIAN FREE VARIATION SELECTOR FOUR"},
    {0x200B, 0x200B, "ZERO WIDTH SPACE"},
    {0x200C, 0x200C, "ZERO WIDTH NON-JOINER"},
    {0x200D, 0x200D, "ZERO WIDTH JOINER"},
    {0x200E, 0x200E, "LEFT-TO-RIGHT MARK"},
    {0x200F, 0x200F, "RIGHT-TO-LEFT MARK"},
    {0x2028, 0x2028, "LINE SEPARATOR"},
    {0x2029, 0x2029, "PARAGRAPH SEPARATOR"},
    {0x202A, 0x202A, "LEFT-TO-RIGHT EMBEDDING"},
    {0x202B, 0x202B, "RIGHT-TO-LEFT EMBEDDING"},
    {0x202C, 0x202C, "POP DIRECTIONAL FORMATTING"},
    {0x202D, 0x202D, "LEFT-TO-RIGHT OVERRIDE"},
    {0x202E, 0x202E, "RIGHT-TO-LEFT OVERRIDE"},
    {0x2060, 0x2060, "WORD JOINER"},
    {0x2061, 0x2061, "FUNCTION APPLICATION"},
    {0x2062, 0x2062, "INVISIBLE TIMES"},
    {0x2063, 0x2063, "INVISIBLE SEPARATOR"},
    {0x2064, 0x2064, "INVISIBLE PLUS"},
    {0x2066, 0x2066, "LEFT-TO-RIGHT ISOLATE"},
    {0x2067, 0x2067, "RIGHT-TO-LEFT ISOLATE"},
    {0x2068, 0x2068, "FIRST STRONG ISOLATE"},
    {0x2069, 0x2069, "POP DIRECTIONAL ISOLATE"},
    {0x206A, 0x206A, "INHIBIT SYMMETRIC SWAPPING"},
    {0x206B, 0x206B, "ACTIVATE SYMMETRIC SWAPPING"},
    {0x206C, 0x206C, "INHIBIT ARABIC FORM SHAPING"},
    {0x206D, 0x206D, "ACTIVATE ARABIC FORM SHAPING"},
    {0x206E, 0x206E, "NATIONAL DIGIT SHAPES"},
    {0x206F, 0x206F, "NOMINAL DIGIT SHAPES"},
    {0x3164, 0x3164, "HANGUL FILLER"},
    {0xFE00, 0xFE0F, "VARIATION SELECTOR-", 1},
    {0xFEFF, 0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
    {0xFFA0, 0xFFA0, "HALFWIDTH HANGUL FILLER"},
    {0xFFF9, 0xFFF9, "INTERLINEAR ANNOTATION ANCHOR"},
    {0xFFFA, 0xFFFA, "INTERLINEAR ANNOTATION SEPARATOR"},
    {0xFFFB, 0xFFFB, "INTERLINEAR ANNOTATION TERMINATOR"},
    {0xFFFD, 0xFFFD, "REPLACEMENT CHARACTER"},
    {0xE0001, 0xE0001, "LANGUAGE TAG"},
    {0xE007F, 0xE007F, "CANCEL TAG"},
    {0xE0020, 0xE007E, nullptr}, // the tags, each named after an ASCII character
    {0xE0100, 0xE01EF, "VARIATION SELECTOR-", 17},
};

// Takes hex digits from the low end and puts each in front, going on until the value is used up
// and there are at least four: 0xAD gives U+00AD, 0 gives U+0000, 0xE0001 gives U+E0001.
std::string CodePoint(char32_t c) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4) {
        digits.insert(digits.begin(), hex[c & 0xF]);
    }
    return "U+" + digits;
}

} // namespace

// `at` must not lie beyond the end of the text. The length returned is never 0, even for a bad
// byte, so a caller stepping by it always moves on.
TextCharacter CharacterAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // 0xF5 upwards would pass U+10FFFF: all get 0, no valid lead.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    constexpr TextCharacter broken{0xFFFD, 1};
    // Checked before the loop below reads the following bytes, so a sequence cut off by the end of
    // the text is never read past it.
    if (length == 0 || at + length > text.size()) {
        return broken;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2 80 8B
    // starts as 2, becomes 0x80, then 0x200B.
    char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return broken;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    // The smallest value that needs each length, indexed by length; a smaller one is overlong, as
    // E0 80 80 would be for zero. Surrogates are refused as well.
    constexpr char32_t fewest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < fewest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return broken;
    }
    return {value, length};
}

// Only the first character decides: if it is in the table, anything after it is dropped from the
// result, otherwise the whole string is returned. An empty string is named as U+FFFD.
std::string CharacterName(const std::string& character) {
    const TextCharacter c =
        character.empty() ? TextCharacter{0xFFFD, 0} : CharacterAt(character, 0);
    for (const NamedCharacter& named : InvisibleCharacters) {
        if (c.Value < named.First || c.Value > named.Last) {
            continue;
        }
        std::string name = CodePoint(c.Value);
        if (named.Name != nullptr) {
            name = name + ' ' + named.Name;
        }
        // U+FE0F is 15 past First, plus 1, so VARIATION SELECTOR-16; U+E0100 starts at 17. A tag
        // such as U+E0041 has no name and stays a bare code point.
        if (named.Name != nullptr && named.First != named.Last) {
            name += std::to_string(static_cast<int>(c.Value - named.First) + named.FirstNumber);
        }
        return name;
    }
    return character;
}

bool IsOneCharacter(const std::string& text) {
    // A lone bad byte also decodes to U+FFFD with a length equal to the text's, so that value
    // counts only when the text really is an encoded U+FFFD. A letter followed by a combining
    // accent is two code points and gives false.
    return !text.empty() && CharacterAt(text, 0).Length == text.size() &&
           !(CharacterAt(text, 0).Value == 0xFFFD && text != "\uFFFD");
}
