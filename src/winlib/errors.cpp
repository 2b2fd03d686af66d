/*
 * Shows a numbered error over one screen row and holds the program until Enter is pressed. Both
 * public functions go through report, which saves the cursor and the row's cells, writes the
 * message and then undoes its changes.
 */
#include "winlib/errors.h"

#include "platform/console_text.h"
#include "platform/keyboard.h"
#include "winlib/error_messages.h"
#include "winlib/screen.h"
#include "winlib/window_table.h"

namespace winlib {
namespace {

constexpr uint8_t kBell = 7;
constexpr uint8_t kEnter = 13;

void report(int number, std::string_view name, bool with_name) {
  int column, row;
  get_cursor(column, row);
  // The full-screen region makes row 12 count from the top of the screen. The cursor was read
  // before this change and is set again only after the window's region is back, so both use the
  // same coordinates.
  pc::console::setRegion(1, 1, 80, 25);
  pc::console::writeChar(kBell);

  Cell saved[kErrorColumns];
  read_cells(1, kErrorRow, kErrorColumns, saved);
  set_cursor(1, kErrorRow);
  for (int i = 0; i < kErrorColumns; ++i) pc::console::writeChar(' ');
  set_cursor(1, kErrorRow);

  pc::console::writeText(error_message(number));
  if (with_name) {
    pc::console::writeText(" \"");
    pc::console::writeText(name);
    pc::console::writeText("\"");
  }
  pc::console::writeText(" <ret>");

  // Only Enter ends the report; an extended key's second byte is read with it.
  for (;;) {
    uint8_t key = pc::readConsoleChar();
    if (key == kEnter) break;
    // Left unread, a second byte of 13 would pass for Enter.
    if (key == 0) pc::readConsoleChar();
  }

  write_cells(1, kErrorRow, kErrorColumns, saved);
  set_region_to(current_record());
  set_cursor(column, row);
}

}  // namespace

void wlib_error(int number) { report(number, {}, false); }

void wlib_error_named(int number, std::string_view name) { report(number, name, true); }

}  // namespace winlib
