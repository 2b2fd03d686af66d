/*
 * Checks how winlib reports errors on row 12 of the screen, how a window is printed as text, and
 * how the key and number helpers behave. The report tests script their keys before calling
 * wlib_error, because a report waits for Enter; a snapshot scripted ahead of that Enter catches
 * the message while it still shows. The state after the call is then compared with the state
 * before it.
 */
#include <string>
#include <vector>

#include "platform/console_text.h"
#include "platform/keyboard.h"
#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::expect_reports;
using winlib_test::screen_cells;
using winlib_test::screen_chars;

using WinlibErrors = winlib_test::WinlibTest;

TEST_F(WinlibErrors, ReportCoversRow12AndRestoresItExactly) {
  WindowId id = 0;
  new_window(30, 10, 5, 8, 4, 0, 14, 1, 0, id);  // framed, over rows 8-17
  write_at(kFromColumn, 1, "row one");
  // The frame puts the interior's first cell at column 6, row 9, so window row 4 is screen row 9 +
  // 3 = 12, the row the report covers.
  win_goto(3, 4);  // row 12 of the screen
  write_text("@F12text on row 12");
  write_cell(80, 12, make_cell('Z', 0x4E));
  // Leaves the cursor at column 6 + 4 = 10, row 9 + 1 = 10, which must survive the report.
  win_goto(5, 2);
  std::vector<Cell> before = screen_cells();

  pc::headless::script("@snap Enter");
  wlib_error(19);
  std::string row = winlib_test::snapshot_row12(pc::headless::snapshots().back());
  EXPECT_EQ(row.substr(0, 41), " set_window: no such window i.d.! <ret>  ");
  EXPECT_EQ(row.substr(row.size() - 1), "Z");  // column 80 is never touched

  EXPECT_EQ(screen_cells(), before);
  int column, row_now;
  winlib_test::cursor_at(column, row_now);
  EXPECT_EQ(column, 10);
  EXPECT_EQ(row_now, 10);
  int l, t, r, b;
  pc::console::getRegion(l, t, r, b);
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({6, 9, 33, 16}));
}

TEST_F(WinlibErrors, ReportOverAFullScreenWindowRingsOnce) {
  WindowId id = 0;
  new_window(80, 25, 1, 1, 0, 0, 15, 4, 0, id);  // white on red
  int bells = pc::headless::bells();
  pc::headless::script("@snap Enter");
  wlib_error(2);
  EXPECT_EQ(pc::headless::bells(), bells + 1);
  // White 15 on red 4 is 4 * 16 + 15 = 0x4F, so the colour must come back as well as the blanks.
  EXPECT_EQ(pc::headless::attrAt(1, 12), 0x4F);
  EXPECT_EQ(screen_chars(1, 12, 80), std::string(80, ' '));
  EXPECT_EQ(winlib_test::snapshot_row12(pc::headless::snapshots().back()).substr(0, 30),
            " jump: no such point #! <ret> ");
}

TEST_F(WinlibErrors, OnlyEnterEndsAReport) {
  // The snapshot follows five other keys, so a message still showing there proves that none of
  // them ended the report.
  pc::headless::script("Esc Space F1 x Up @snap Enter");
  wlib_error(24);
  std::string row = winlib_test::snapshot_row12(pc::headless::snapshots().back());
  EXPECT_EQ(row.substr(0, 50), " uncoverwindow: can't take base window off! <ret> ");
}

TEST_F(WinlibErrors, NumbersOutsideTheTableShowOnlyTheReturnMark) {
  for (int number : {0, 28, -5}) {
    SCOPED_TRACE(number);
    expect_reports({" <ret>" + std::string(73, ' ')}, [&] { wlib_error(number); });
  }
}

TEST_F(WinlibErrors, MessagesOfTheTable) {
  // A sample across the table, as the reports show them.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, " save_cursor: no more points!"},
      {8, " wrap_insert: no such insertion point!"},
      {11, " get_window: no such window name in open library:"},
      {13, " uncoverwindow: can't find window in queue!"},
      {25, " leave_current: can't remove base window!"},
      {27, " copy_window: window cannot be on screen!"},
  };
  for (const auto& [number, message] : cases) EXPECT_EQ(error_message(number), message);
}

// Prints the current window into a string.
std::string printed() {
  std::string out;
  print_window([&](std::string_view text) { out += text; });
  return out;
}

TEST_F(WinlibErrors, PrintWindowFoldsBlankRunsAndDropsTrailingBlanks) {
  WindowId id = 0;
  new_window(20, 9, 10, 5, 3, 0, 7, 0, 0, id);  // interior 18 x 7
  win_goto(1, 1);
  write_text("  first  ");
  win_goto(1, 4);
  write_text("@F14second");
  win_goto(1, 7);
  write_text("third@000@255");
  // Printing must leave the cursor here: column 10 + 1 + 3 = 14, row 5 + 1 + 1 = 7.
  win_goto(4, 2);
  set_cursor_size(5);
  // Rows 2-3 and 5-6 each fold into one empty line. The length 30 is given because the text holds
  // a zero byte, where a plain literal would be cut.
  EXPECT_EQ(printed(), std::string("  first\r\n\r\nsecond\r\n\r\nthird\0\xFF\r\n", 30));
  int column, row, size;
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(std::vector<int>({column, row, get_cursor_size()}), std::vector<int>({14, 7, 5}));

  clear_window();
  EXPECT_EQ(printed(), "\r\n");
  win_goto(1, 3);
  write_text("mid");
  EXPECT_EQ(printed(), "\r\nmid\r\n\r\n");
}

TEST_F(WinlibErrors, KeysAndHelpers) {
  drain_keys();  // nothing typed ahead: returns at once
  pc::headless::script("^a ^F1 ^b");
  drain_keys();
  EXPECT_FALSE(pc::keyWaiting());
  pc::headless::script("F1 Up q Enter");
  // Extended keys come back as 128 plus their scan code: F1 is 128 + 59 = 187 and Up is 128 + 72 =
  // 200.
  EXPECT_EQ(get_key(), 187);
  EXPECT_EQ(get_key(), 200);
  EXPECT_EQ(get_key(), 'q');
  EXPECT_EQ(get_key(), 13);

  EXPECT_TRUE(between(5, 5, 5));
  EXPECT_FALSE(between(4, 5, 6));
  EXPECT_FALSE(between(7, 5, 6));
  EXPECT_EQ(min_int(-3, 2), -3);
  EXPECT_EQ(max_int(-3, 2), 2);
}

}  // namespace
