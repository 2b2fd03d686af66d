// Text output in the current window. Positions are relative to its interior
// (column 1, row 1 is the first cell inside the frame, or the top-left cell of
// a window without one). Text is never wrapped: what does not fit is cut at
// the interior's edges. Cells go to the screen directly, each with the
// attribute its markup gave it.
#pragma once
#include <string_view>

#include "winlib/cell.h"

namespace winlib {

// Write modes of write_at.
inline constexpr int kCentred = 0;
inline constexpr int kFromColumn = 1;
inline constexpr int kEndingAt = 2;

// Cursor to an interior position; only the low byte of each argument counts,
// then column is clamped to the interior's width and row to its height.
void win_goto(int column, int row);
// The cursor's interior position (0 or beyond the interior when it stands outside).
void win_where(int& column, int& row);

// Blanks the interior in the window's attribute; cursor to 1, 1.
void clear_window();
// Blanks from the cursor to the interior's last column; the cursor stays.
void clear_eol();
// Cursor to column 1 of the next row; nothing on the last row.
void new_line();

// Writes the markup text at the cursor, cut at the interior's right edge. The
// cursor ends just after the text when all of it fitted, else where it was.
void write_text(std::string_view text);
void writeln_text(std::string_view text);

// Writes the markup text on the cursor's row: kFromColumn starts at position,
// kCentred centres it on position (0: the interior's middle), kEndingAt ends
// it at position; position is clamped to the interior, a mode above 2 counts
// as 1. Cut at both edges.
void write_at(int mode, int position, std::string_view text);
void writeln_at(int mode, int position, std::string_view text);

// Writes the markup text centred in the window's bottom row (its frame),
// replacing the previous footer and restoring the frame edge around it.
void write_footer(std::string_view text);

// The current window's foreground (0-15) or background (0-7) colour, for text
// written from now on.
void set_foreground(int colour);
void set_background(int colour);

// Records the cursor's interior position as a save point of the current
// window: the first free point, or the one already holding the position.
// Returns its number 1..p, or 0 after error 1 when none qualifies.
int save_cursor();
// Cursor to save point k (clamped to 1..p). Error 2 when the window has no
// save points or point k is free.
void jump(int point);

// Copies cells skipped+1 .. skipped+n of the line last converted to the
// screen at (x, y), recording save points where its marks fall; with advance
// the cursor goes to just after the text.
void put_cells(const Cell* cells, int n, int skipped, bool advance, int x, int y);

}  // namespace winlib
