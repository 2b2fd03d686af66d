/*
 * Reads the window's interior back from the screen row by row, trims it and passes the text to a
 * sink, so the same code serves the printer or another receiver. The cursor is hidden meanwhile
 * and restored at the end.
 */
#include "winlib/print_window.h"

#include <string>

#include "platform/printer.h"
#include "winlib/screen.h"
#include "winlib/window_table.h"

namespace winlib {

void print_window(const PrintSink& sink) {
  int size = get_cursor_size();
  set_cursor_size(0);
  int column, row;
  get_cursor(column, row);

  Interior in = interior_of(current_record());
  // Starts false, so blank rows at the top also give one empty line; three blank rows in a row
  // send a single CR LF.
  bool previous_blank = false;
  for (int r = 0; r < in.height; ++r) {
    Cell cells[80];
    read_cells(in.left, in.top + r, in.width, cells);
    int last = in.width;
    while (last > 0 && cell_char(cells[last - 1]) == kBlank) --last;
    if (last == 0) {
      if (!previous_blank) sink("\r\n");
      previous_blank = true;
      continue;
    }
    std::string line;
    for (int c = 0; c < last; ++c) line += char(cell_char(cells[c]));
    line += "\r\n";
    sink(line);
    previous_blank = false;
  }

  set_cursor(column, row);
  set_cursor_size(size);
}

void print_window() {
  print_window([](std::string_view text) { pc::printerWrite(text); });
}

}  // namespace winlib
