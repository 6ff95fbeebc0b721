#pragma once

#include <cstddef>
#include <string>

// A text's characters one by one as UTF-8 holds them, and a name a teacher
// can read for one that shows nothing: what a hand-in code's reader says of
// a character no code has, and what a class file's mistakes are checked
// against. Plain C++, no Qt.

// One character of a text in UTF-8: its code point and its bytes. A byte
// that begins no well-formed character is one on its own, U+FFFD.
struct TextCharacter {
    char32_t Value = 0;
    std::size_t Length = 1;
};

// The character that begins at byte `at` (< text.size()).
TextCharacter CharacterAt(const std::string& text, std::size_t at);

// "U+200B ZERO WIDTH SPACE" for a character that shows nothing; the
// character itself for any other. `character`: one character in UTF-8,
// or a byte that begins none (said as the replacement character both
// faces show for it).
std::string CharacterName(const std::string& character);
// `text` is one well-formed character of UTF-8 (a field's character as typed).
bool IsOneCharacter(const std::string& text);
