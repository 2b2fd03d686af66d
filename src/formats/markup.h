// Markup strings (@-escapes for colours, standout, highlight, character codes
// and save points) converted to screen cells, for the authoring tools. The
// conversion follows the window library's rules exactly, so a picture or a
// text prepared here looks the same once the program writes it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// A screen cell: character code in the low byte, attribute byte in the high.
using Cell = uint16_t;

inline Cell makeCell(uint8_t character, uint8_t attribute) { return Cell(character | (attribute << 8)); }
inline uint8_t cellCharacter(Cell c) { return uint8_t(c & 0xFF); }
inline uint8_t cellAttribute(Cell c) { return uint8_t(c >> 8); }

// The result of converting one markup string.
struct MarkupResult {
  std::vector<Cell> cells;
  std::vector<int> points;  // 1-based cell positions marked by @P, in order
  int error = 0;            // 0, or the library's error number 3..7
};

// Converts code page 437 bytes (any length) starting from the attribute byte.
// On an error the cells and points made before it stand.
MarkupResult convertMarkup(std::string_view text, uint8_t attribute);

// The library's message for markup errors 3..7, empty for any other number.
std::string markupErrorMessage(int error);

// The number of cells a markup string shows (its visible length).
size_t markupWidth(std::string_view text);

}  // namespace formats
