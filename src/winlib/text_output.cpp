/*
 * Turns markup text into cells, draws them inside the current window, and keeps cursor, colours
 * and save points in that window's terms. write_text and write_at have makecomstring convert the
 * text, cut the result to the interior and hand it to put_cells. put_cells reads the point_marks
 * of the latest conversion, so no other conversion may come between the two. Positions become
 * screen coordinates through the interior of current_record(), so a current window must exist.
 */
#include "winlib/text_output.h"

#include "platform/console_text.h"
#include "winlib/errors.h"
#include "winlib/markup.h"
#include "winlib/min_max.h"
#include "winlib/screen.h"
#include "winlib/window_table.h"

namespace winlib {
namespace {

Interior current_interior() { return interior_of(current_record()); }

// The cursor's interior column.
int cursor_column() {
  int column, row;
  win_where(column, row);
  return column;
}

// A text made only of escapes produces no cell; a mark at its start still
// records the cursor's place.
void mark_without_cells() {
  if (point_marks[1]) save_cursor();
}

// Redraws the bottom edge: the run between the corners takes the character
// and attribute of its first cell, erasing any earlier footer. (The cells are
// written as they are, not as markup, so an @ in the frame stays one.)
void restore_bottom_edge(const WindowRecord& w) {
  Cell edge = read_cell(w.left() + 1, w.bottom());
  // Moves the real cursor, because fill_cells writes from there; write_footer saves it beforehand
  // and puts it back.
  set_cursor(w.left() + 1, w.bottom());
  if (w.width() > 2) fill_cells(cell_attr(edge), cell_char(edge), w.width() - 2);
}

}  // namespace

void win_goto(int column, int row) {
  Interior in = current_interior();
  column = clamp_int(low_byte(column), 1, in.width);
  row = clamp_int(low_byte(row), 1, in.height);
  set_cursor(in.left + column - 1, in.top + row - 1);
}

void win_where(int& column, int& row) {
  Interior in = current_interior();
  get_cursor(column, row);
  column = column - in.left + 1;
  row = row - in.top + 1;
}

void clear_window() {
  Interior in = current_interior();
  clear_rectangle(in.left, in.top, in.left + in.width - 1, in.top + in.height - 1, current_attr());
  win_goto(1, 1);
}

void clear_eol() {
  Interior in = current_interior();
  int column, row;
  get_cursor(column, row);
  // Counts the cursor's own cell: at column 4 of 10, 11 - 4 = 7 cells are blanked. A cursor right
  // of the interior gives 0 or less and nothing is written.
  int count = in.width + 1 - cursor_column();
  if (count > 0) fill_cells(current_attr(), kBlank, count);
  set_cursor(column, row);
}

void new_line() {
  int column, row;
  win_where(column, row);
  if (row < current_interior().height) win_goto(1, row + 1);
}

void put_cells(const Cell* cells, int n, int skipped, bool advance, int x, int y) {
  write_cells(x, y, n, cells + skipped);
  for (int i = 0; i < n; ++i) {
    // Marks are numbered from 1 over the whole converted line, so cell i of this piece has mark
    // skipped + 1 + i. save_cursor records the cursor's place, which is why the cursor is moved
    // there first.
    if (point_marks[size_t(skipped + 1 + i)]) {
      set_cursor(x + i, y);
      save_cursor();
    }
  }
  if (advance) set_cursor(x + n, y);
  // The mark just after the last written cell is taken once the cursor has advanced, so it records
  // the place behind the text.
  if (point_marks[size_t(skipped + n + 1)]) save_cursor();
}

void write_text(std::string_view text) {
  if (text.empty()) return;
  Cell cells[kMaxLineCells];
  int n = 0;
  makecomstring(text, cells, n);
  if (n == 0) {
    mark_without_cells();
  } else {
    Interior in = current_interior();
    int c = cursor_column();
    // At column 18 of 20, five cells would end at 22, so n becomes 21 - 18 = 3.
    bool cut = c + n - 1 > in.width;
    if (cut) n = in.width + 1 - c;
    if (n > 0) {
      int column, row;
      get_cursor(column, row);
      put_cells(cells, n, 0, !cut, column, row);
    }
  }
  // Also reached when nothing was drawn, so the console ends with the window's own attribute.
  apply_attr(current_record().flags());
}

void writeln_text(std::string_view text) {
  write_text(text);
  new_line();
}

void write_at(int mode, int position, std::string_view text) {
  if (text.empty()) return;
  if (mode != kCentred && mode != kEndingAt) mode = kFromColumn;
  Interior in = current_interior();
  // Position 0 survives only for kCentred, where it asks for the middle.
  if (mode != kCentred || position != 0) position = clamp_int(position, 1, in.width);
  Cell cells[kMaxLineCells];
  int n = 0;
  makecomstring(text, cells, n);
  if (n == 0) {
    mark_without_cells();
  } else {
    int s = position;
    if (mode == kCentred) {
      if (position == 0) position = (in.width + 1) / 2;
      s = position - (n - 1) / 2;
    } else if (mode == kEndingAt) {
      s = position - (n - 1);
    }
    int skipped = 0;
    // Cells left of the interior are dropped. Ending 8 cells at position 3 gives s = -4, so 5 are
    // skipped and the last 3 start at column 1.
    if (s <= 0) {
      skipped = 1 - s;
      n -= skipped;
      s = 1;
    }
    bool cut = s + n - 1 > in.width;
    if (cut) n = in.width + 1 - s;
    if (n > 0) {
      int column, row;
      get_cursor(column, row);
      put_cells(cells, n, skipped, !cut, in.left + s - 1, row);
    }
  }
  apply_attr(current_record().flags());
}

void writeln_at(int mode, int position, std::string_view text) {
  write_at(mode, position, text);
  new_line();
}

void write_footer(std::string_view text) {
  const WindowRecord& w = current_record();
  int column, row;
  get_cursor(column, row);

  restore_bottom_edge(w);
  int bottom = w.bottom();
  Cell cells[kMaxLineCells];
  int n = 0;
  makecomstring(text, cells, n);
  n = min_int(n, w.width());
  // An odd remainder goes to the right: 7 cells in a window 20 wide at left 5 start at 5 + 13 / 2
  // = 11. Marks are ignored here, so a footer sets no save points.
  if (n >= 1) write_cells(w.left() + (w.width() - n) / 2, bottom, n, cells);
  set_cursor(column, row);
}

void set_foreground(int colour) {
  WindowRecord& w = current_record();
  colour &= 0x0F;
  // Bit 15 lies outside the colour's four bits; it is passed on as 128 and kept in the flags.
  bool standout = (w.flags() & 0x8000) != 0;
  pc::console::setForeground(colour | (standout ? 128 : 0));
  w.set_flags(uint16_t((w.flags() & ~0x0F00) | (colour << 8)));
}

void set_background(int colour) {
  WindowRecord& w = current_record();
  colour &= 0x07;
  pc::console::setBackground(colour);
  w.set_flags(uint16_t((w.flags() & ~0x7000) | (colour << 12)));
}

int save_cursor() {
  WindowRecord& w = current_record();
  int column, row;
  win_where(column, row);
  for (int k = 1; k <= w.point_count(); ++k) {
    uint8_t* point = w.point(k);
    // Interior positions start at 1, so the pair 0, 0 can stand for a free point.
    bool free = point[0] == 0 && point[1] == 0;
    if (free) {
      point[0] = uint8_t(column);
      point[1] = uint8_t(row);
      return k;
    }
    if (point[0] == uint8_t(column) && point[1] == uint8_t(row)) return k;
  }
  wlib_error(1);
  return 0;
}

void jump(int k) {
  WindowRecord& w = current_record();
  // Without save points, point(1) would address the bytes after the point list, so this test comes
  // before the clamp.
  if (w.point_count() == 0) {
    wlib_error(2);
    return;
  }
  k = clamp_int(k, 1, w.point_count());
  const uint8_t* point = w.point(k);
  if (point[0] == 0 && point[1] == 0) {
    wlib_error(2);
    return;
  }
  win_goto(point[0], point[1]);
}

}  // namespace winlib
