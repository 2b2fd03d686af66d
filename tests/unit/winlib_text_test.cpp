#include <string>
#include <vector>

#include "platform/console_text.h"
#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::expect_errors;
using winlib_test::screen_chars;

using WinlibText = winlib_test::WinlibTest;

// The cursor's interior position in the current window.
std::pair<int, int> where() {
  int column, row;
  win_where(column, row);
  return {column, row};
}

struct PlaceCase {
  const char* what;
  int window_width;  // framed, so the interior is 2 narrower
  int mode, position;
  std::string text;
  int start;            // interior column of the first visible cell
  std::string visible;  // what shows there
  int cursor_after;     // interior column; the cursor starts at 3
};

TEST_F(WinlibText, WriteAtPlacesCentresAlignsAndCuts) {
  const std::vector<PlaceCase> cases = {
      {"centred on the middle", 42, kCentred, 0, "0123456789", 16, "0123456789", 26},
      {"ends at 80, cut to 78", 80, kEndingAt, 80, "abc", 76, "abc", 79},
      {"ends at 5: last 5 shown", 42, kEndingAt, 5, "ABCDEFGH", 1, "DEFGH", 6},
      {"centred on 3: first 2 skipped", 42, kCentred, 3, "123456789", 1, "3456789", 8},
      {"mode 7 counts as 1", 42, 7, 5, "xy", 5, "xy", 7},
      {"mode 1 position 0 is column 1", 42, kFromColumn, 0, "xy", 1, "xy", 3},
      {"cut at the right: cursor stays", 42, kFromColumn, 35, "abcdefghij", 35, "abcdef", 3},
      {"wider than the interior on both sides", 22, kCentred, 0, std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 1,
       "DEFGHIJKLMNOPQRSTUVW", 3},
      {"escapes take no room", 42, kEndingAt, 40, "@F12end", 38, "end", 41},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_screen();
    WindowId id = 0;
    new_window(c.window_width, 6, 1, 5, 3, 0, 7, 0, 0, id);
    win_goto(3, 2);
    write_at(c.mode, c.position, c.text);
    int screen_column = 1 + c.start;  // interior column 1 is screen column 2
    EXPECT_EQ(screen_chars(screen_column, 7, int(c.visible.size())), c.visible);
    if (c.start > 1) {
      EXPECT_EQ(pc::headless::charAt(screen_column - 1, 7), ' ');
    }
    if (c.start + int(c.visible.size()) <= c.window_width - 2) {
      EXPECT_EQ(pc::headless::charAt(screen_column + int(c.visible.size()), 7), ' ');
    }
    EXPECT_EQ(where(), std::make_pair(c.cursor_after, 2));
  }
}

TEST_F(WinlibText, WriteTextCutsAtTheRightEdge) {
  WindowId id = 0;
  new_window(80, 25, 1, 1, 0, 0, 7, 0, 0, id);
  win_goto(60, 1);
  write_text(std::string(30, 'x'));
  EXPECT_EQ(screen_chars(60, 1, 21), std::string(21, 'x'));
  EXPECT_EQ(where(), std::make_pair(60, 1));
  win_goto(60, 2);
  write_text("0123456789");
  EXPECT_EQ(where(), std::make_pair(70, 2));

  new_window(20, 3, 10, 10, 0, 0, 7, 0, 0, id);
  write_text(std::string(20, 'y'));
  EXPECT_EQ(where(), std::make_pair(21, 1));
  write_text("z");  // past the last column: nothing is written
  EXPECT_EQ(pc::headless::charAt(30, 10), ' ');
  EXPECT_EQ(where(), std::make_pair(21, 1));
}

TEST_F(WinlibText, CellsKeepTheirMarkupAttributesAndTheWindowAttributeReturns) {
  WindowId id = 0;
  new_window(30, 5, 1, 1, 0, 0, 7, 1, 0, id);
  write_text("a@F14b@S1c");
  EXPECT_EQ(pc::headless::attrAt(1, 1), 0x17);
  EXPECT_EQ(pc::headless::attrAt(2, 1), 0x1E);
  EXPECT_EQ(pc::headless::attrAt(3, 1), 0x9E);
  EXPECT_EQ(pc::console::textAttr(), 0x17);
  set_foreground(12);
  set_background(2);
  EXPECT_EQ(pc::console::textAttr(), 0x2C);
  write_text("d");
  EXPECT_EQ(pc::headless::attrAt(4, 1), 0x2C);
  EXPECT_EQ(pc::headless::attrAt(1, 1), 0x17);  // cells already written keep theirs
  clear_eol();
  EXPECT_EQ(pc::headless::attrAt(30, 1), 0x2C);
}

TEST_F(WinlibText, SavePointsFromMarksAndJumps) {
  WindowId id = 0;
  new_window(40, 10, 1, 1, 3, 3, 7, 0, 0, id);
  win_goto(1, 3);
  write_text("Name: @P");
  win_goto(10, 8);
  jump(1);
  EXPECT_EQ(where(), std::make_pair(7, 3));

  win_goto(4, 4);
  write_text("@P@F12@H1");  // only escapes: nothing shows, the point is taken
  EXPECT_EQ(screen_chars(2, 5, 38), std::string(38, ' '));
  win_goto(5, 5);
  EXPECT_EQ(save_cursor(), 3);
  EXPECT_EQ(save_cursor(), 3);  // the same place reuses its point
  win_goto(20, 1);
  jump(2);
  EXPECT_EQ(where(), std::make_pair(4, 4));
  jump(0);
  EXPECT_EQ(where(), std::make_pair(7, 3));
  jump(99);
  EXPECT_EQ(where(), std::make_pair(5, 5));
  win_goto(9, 9);
  expect_errors({1}, [] { EXPECT_EQ(save_cursor(), 0); });

  // A mark in the part cut at the left records nothing; one in the shown part does.
  new_window(20, 5, 30, 10, 0, 2, 7, 0, 0, id);
  win_goto(1, 2);
  write_at(kEndingAt, 2, "@Pab@Pc");
  EXPECT_EQ(screen_chars(30, 11, 2), "bc");
  win_goto(9, 5);
  jump(1);
  EXPECT_EQ(where(), std::make_pair(2, 2));
  expect_errors({2}, [] { jump(2); });
  EXPECT_EQ(where(), std::make_pair(2, 2));
}

TEST_F(WinlibText, MarksBeyondThe80thCellLandWhereTheirCellShows) {
  WindowId id = 0;
  new_window(80, 25, 1, 1, 0, 2, 7, 0, 0, id);
  win_goto(1, 4);
  // 151 cells ending at column 80: the first 71 are cut, so cell 101 shows at column 30.
  write_at(kEndingAt, 80, std::string(100, 'x') + "@P" + std::string(51, 'y'));
  EXPECT_EQ(screen_chars(29, 4, 3), "xyy");
  // 253 cells with a mark just after them: the mark lies past everything shown.
  win_goto(1, 6);
  write_at(kEndingAt, 80, std::string(253, 'z') + "@P");
  win_goto(5, 5);
  jump(1);
  EXPECT_EQ(where(), std::make_pair(30, 4));
  win_goto(5, 5);
  jump(2);
  EXPECT_EQ(where(), std::make_pair(80, 6));
}

TEST_F(WinlibText, WindowsWithoutSavePoints) {
  WindowId id = 0;
  new_window(20, 5, 1, 1, 0, 0, 7, 0, 0, id);
  win_goto(4, 2);
  expect_errors({1}, [] { EXPECT_EQ(save_cursor(), 0); });
  expect_errors({2}, [] { jump(1); });
  EXPECT_EQ(where(), std::make_pair(4, 2));
  // A mark that finds no free point is reported, and the text is still written.
  expect_errors({1}, [] { write_text("x@Py"); });
  EXPECT_EQ(screen_chars(4, 2, 2), "xy");
}

TEST_F(WinlibText, MalformedMarkupStillWritesWhatCameBefore) {
  WindowId id = 0;
  new_window(20, 5, 1, 1, 0, 0, 7, 0, 0, id);
  expect_errors({3}, [] { write_text("ab@"); });
  EXPECT_EQ(screen_chars(1, 1, 3), "ab ");
  EXPECT_EQ(where(), std::make_pair(3, 1));
}

TEST_F(WinlibText, LinesClearingAndGoto) {
  WindowId id = 0;
  new_window(20, 5, 5, 5, 4, 0, 7, 0, 0, id);  // interior 18 x 3 at column 6, row 6
  win_goto(100, 100);
  EXPECT_EQ(where(), std::make_pair(18, 3));
  win_goto(256 + 4, 0);  // only the low byte counts; 0 is clamped to 1
  EXPECT_EQ(where(), std::make_pair(4, 1));
  writeln_text("one");
  EXPECT_EQ(where(), std::make_pair(1, 2));
  win_goto(1, 3);
  writeln_text("last");
  EXPECT_EQ(where(), std::make_pair(5, 3));
  EXPECT_EQ(screen_chars(6, 8, 4), "last");
  writeln_at(kFromColumn, 10, "more");
  EXPECT_EQ(where(), std::make_pair(14, 3));

  win_goto(1, 3);
  clear_eol();
  EXPECT_EQ(screen_chars(6, 8, 18), std::string(18, ' '));
  EXPECT_EQ(pc::headless::charAt(24, 8), 0xBA);  // the frame stays
  EXPECT_EQ(where(), std::make_pair(1, 3));
  win_goto(3, 1);
  clear_window();
  EXPECT_EQ(screen_chars(6, 6, 18), std::string(18, ' '));
  EXPECT_EQ(where(), std::make_pair(1, 1));
  write_text("");  // an empty text changes nothing at all
  EXPECT_EQ(where(), std::make_pair(1, 1));
}

TEST_F(WinlibText, FootersReplaceEachOtherInTheFrame) {
  WindowId id = 0;
  new_window(30, 6, 10, 10, 4, 0, 14, 1, 0, id);  // bottom frame row 15, columns 10-39
  win_goto(2, 2);
  write_footer(" a long footer text ");
  EXPECT_EQ(screen_chars(10, 15, 30), "\xC8\xCD\xCD\xCD\xCD a long footer text \xCD\xCD\xCD\xCD\xBC");
  write_footer("@F15 end ");
  EXPECT_EQ(screen_chars(10, 15, 30),
            std::string("\xC8") + std::string(11, '\xCD') + " end " + std::string(12, '\xCD') + "\xBC");
  EXPECT_EQ(pc::headless::attrAt(11, 15), 0x1E);
  EXPECT_EQ(pc::headless::attrAt(24, 15), 0x1F);
  EXPECT_EQ(where(), std::make_pair(2, 2));
}

}  // namespace
