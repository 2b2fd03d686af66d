/*
 * Draws a window frame directly into screen cells: first the horizontal edges, then the sides,
 * then the four corners. The horizontal edges are filled from the cursor position, while the sides
 * and corners are written by coordinate, which is why the cursor is saved first and put back last.
 */
#include "winlib/borders.h"

#include "winlib/border_styles.h"
#include "winlib/min_max.h"
#include "winlib/screen.h"

namespace winlib {

void draw_border(int left, int top, int width, int height, int style, uint8_t attribute) {
  left = clamp_int(left, 1, 78);
  top = clamp_int(top, 1, 23);
  // The limits depend on left and top, so those are clamped first: left 100 becomes 78, width is
  // then 3 and the right edge falls on column 80.
  width = clamp_int(width, 3, 81 - left);
  height = clamp_int(height, 3, 26 - top);
  const BorderChars& chars = kBorderTable[size_t(clamp_int(style, 1, kBorderStyles) - 1)];
  int right = left + width - 1;
  int bottom = top + height - 1;
  int column, row;
  get_cursor(column, row);

  set_cursor(left + 1, top);
  fill_cells(attribute, chars.top_edge, width - 2);
  set_cursor(left + 1, bottom);
  fill_cells(attribute, chars.bottom_edge, width - 2);
  for (int r = top + 1; r <= bottom - 1; ++r) write_cell(left, r, make_cell(chars.left_edge, attribute));
  for (int r = top + 1; r <= bottom - 1; ++r) write_cell(right, r, make_cell(chars.right_edge, attribute));
  write_cell(left, top, make_cell(chars.top_left, attribute));
  write_cell(right, top, make_cell(chars.top_right, attribute));
  write_cell(left, bottom, make_cell(chars.bottom_left, attribute));
  write_cell(right, bottom, make_cell(chars.bottom_right, attribute));
  set_cursor(column, row);
}

}  // namespace winlib
