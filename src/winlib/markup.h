// Markup strings: text with @-escapes turned into a line of screen cells.
//
//   @Fnn foreground 0-15   @Bn background (8-15 also set standout)
//   @S0/@S1 standout off/on   @H0/@H1 highlight off/on
//   @nnn the character with that decimal code   @@ an @   @P a save point
#pragma once
#include <array>
#include <string_view>

#include "winlib/cell.h"

namespace winlib {

inline constexpr int kMaxMarkupLength = 255;
inline constexpr int kMaxLineCells = 255;
// Marks can fall on positions 1..count+1, so up to 256.
inline constexpr int kPointMarkPositions = kMaxLineCells + 1;

// Flag k set: the cursor position of cell k of the line last converted is to
// be recorded as a save point when the line is placed (k = count + 1 stands
// for the place just after the last cell). Index 0 is not used.
extern std::array<bool, kPointMarkPositions + 1> point_marks;

// Converts the markup text (only its first 255 characters count) into cells,
// starting from the current window's attribute byte; count receives the
// number of cells (0-255) and cells needs room for 255. A malformed escape is
// reported (errors 3-7) and ends the conversion; the cells and marks produced
// before it stand.
void makecomstring(std::string_view text, Cell* cells, int& count);

}  // namespace winlib
