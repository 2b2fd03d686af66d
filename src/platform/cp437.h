// Code page 437, the PC's character set, and its Unicode forms.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::cp437 {

// The Unicode form of every code, 0-31 and 127 included (the PC shows them as
// the symbols of its character ROM, not as control characters).
char32_t toUnicode(uint8_t code);

// The code of a Unicode character, or -1 when code page 437 has no form of it.
// The ASCII controls 0-31 and 127 map to themselves.
int fromUnicode(char32_t ch);

// UTF-8 of one code's Unicode form.
std::string toUtf8(uint8_t code);

// UTF-8 of any Unicode character.
std::string utf8Of(char32_t ch);

// Decodes UTF-8 into code page 437 bytes. Returns false (with the 0-based
// character index of the first offender in badIndex) for invalid UTF-8 or a
// character without a code page 437 form.
bool fromUtf8(std::string_view utf8, std::string& out, size_t* badIndex = nullptr);

}  // namespace pc::cp437
