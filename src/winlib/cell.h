// A screen cell: the character and attribute word that the text screen holds
// for one character position.
#pragma once
#include <cstdint>

namespace winlib {

// Low byte: the character (code page 437). High byte: the attribute byte,
// bits 0-3 foreground (bit 3 highlight), bits 4-6 background, bit 7 standout.
using Cell = uint16_t;

inline constexpr uint8_t kHighlightBit = 0x08;
inline constexpr uint8_t kStandoutBit = 0x80;
inline constexpr uint8_t kBlank = ' ';

constexpr Cell make_cell(uint8_t character, uint8_t attribute) { return Cell(character | (attribute << 8)); }
constexpr uint8_t cell_char(Cell cell) { return uint8_t(cell & 0xFF); }
constexpr uint8_t cell_attr(Cell cell) { return uint8_t(cell >> 8); }

}  // namespace winlib
