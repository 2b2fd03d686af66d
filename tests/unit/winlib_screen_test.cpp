/*
 * Checks the drawing layer under the windows: adapter detection, cursor limits, borders, image
 * swapping, and writing or recolouring runs of cells. Most tests call one routine and read the
 * result back through the headless display. The last one plays the same series of window
 * operations through video memory and through the BIOS and requires identical screens, so a change
 * to either path has to be matched in the other.
 */
#include <string>
#include <vector>

#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::screen_cells;
using winlib_test::screen_chars;

using WinlibScreen = winlib_test::WinlibTest;

TEST_F(WinlibScreen, DetectVideoChoosesByAdapter) {
  EXPECT_TRUE(video_setup().direct_video);
  EXPECT_EQ(video_setup().video_segment, 0xB800);
  EXPECT_EQ(video_setup().status_port, 0x3DA);
  EXPECT_EQ(video_setup().scan_lines, 8);
  // Restarts with a monochrome adapter. The setup is worked out again by reset_screen, so that
  // call has to follow the start.
  pc::headless::start(true);
  reset_screen();
  EXPECT_TRUE(video_setup().direct_video);
  EXPECT_EQ(video_setup().video_segment, 0xB000);
  EXPECT_EQ(video_setup().status_port, 0x3BA);
  EXPECT_EQ(video_setup().scan_lines, 14);
  set_cursor_size(20);
  // The limit follows the adapter: 20 is cut to 14 here, while with 8 scan lines it would be cut
  // to 8.
  EXPECT_EQ(get_cursor_size(), 14);
}

TEST_F(WinlibScreen, CursorPositionAndSizeAreClamped) {
  struct Place {
    int column, row, want_column, want_row;
  };
  for (Place p : {Place{0, 0, 1, 1}, Place{90, 30, 80, 25}, Place{-4, 3, 1, 3}, Place{40, 12, 40, 12}}) {
    set_cursor(p.column, p.row);
    int column, row;
    get_cursor(column, row);
    EXPECT_EQ(column, p.want_column);
    EXPECT_EQ(row, p.want_row);
  }
  struct Size {
    int set, want;
  };
  // Zero is a legal size and stays 0. The size is checked both as the library reports it and as
  // the display shows it.
  for (Size s : {Size{0, 0}, Size{2, 2}, Size{8, 8}, Size{20, 8}, Size{-1, 0}}) {
    set_cursor_size(s.set);
    EXPECT_EQ(get_cursor_size(), s.want) << s.set;
    int column, row, shown;
    pc::headless::cursor(column, row, shown);
    EXPECT_EQ(shown, s.want) << "shown for " << s.set;
  }
}

TEST_F(WinlibScreen, BordersOfEveryStyle) {
  draw_border(2, 2, 3, 3, 3, 0x1E);
  EXPECT_EQ(screen_chars(2, 2, 3), "\xDA\xC4\xBF");
  EXPECT_EQ(screen_chars(2, 3, 3), "\xB3 \xB3");
  EXPECT_EQ(screen_chars(2, 4, 3), "\xC0\xC4\xD9");
  EXPECT_EQ(pc::headless::attrAt(3, 4), 0x1E);
  EXPECT_EQ(pc::headless::attrAt(3, 3), 0x0F);  // the inside is not touched

  draw_border(10, 2, 1, 4, 0, 0x07);  // width 1 gives 3, style 0 gives style 1
  EXPECT_EQ(screen_chars(10, 2, 4), "\xB0\xB0\xB0 ");
  EXPECT_EQ(screen_chars(10, 3, 3), "\xB0 \xB0");
  draw_border(20, 2, 4, 4, 9, 0x07);  // style 9 gives the half blocks
  EXPECT_EQ(screen_chars(20, 2, 4), "\xDC\xDC\xDC\xDC");
  EXPECT_EQ(screen_chars(20, 3, 4), "\xDD  \xDE");
  EXPECT_EQ(screen_chars(20, 5, 4), "\xDF\xDF\xDF\xDF");
  // The size is limited first to what fits beside the corner, then raised to the least size of 3,
  // which moves the start back to 78, 23.
  draw_border(79, 24, 10, 10, 4, 0x07);  // clamped into the corner: 78..80 x 23..25
  EXPECT_EQ(screen_chars(78, 23, 3), "\xC9\xCD\xBB");
  EXPECT_EQ(screen_chars(78, 25, 3), "\xC8\xCD\xBC");
}

TEST_F(WinlibScreen, SwapImageTwiceChangesNothing) {
  WindowId id = 0;
  new_window(12, 4, 30, 10, 2, 0, 3, 5, 0, id);
  write_text("hello");
  new_window(20, 6, 35, 11, 0, 0, 7, 0, 0, id);
  write_text("@F12over");
  WindowRecord& record = window_table().slots[size_t(window_table().current)].record;
  std::vector<Cell> screen = screen_cells();
  std::vector<Cell> cells;
  for (int i = 0; i < record.cell_count(); ++i) cells.push_back(record.cell(i));
  // The record of a window on the screen holds what lies below it. One swap shows that and stores
  // the window's picture in the record; the second undoes both.
  swap_image(record);
  EXPECT_NE(screen_cells(), screen);
  swap_image(record);
  EXPECT_EQ(screen_cells(), screen);
  for (int i = 0; i < record.cell_count(); ++i) ASSERT_EQ(record.cell(i), cells[size_t(i)]) << i;
}

TEST_F(WinlibScreen, RunsStopAtTheRowEndAndRecolourKeepsCharacters) {
  Cell run[10];
  for (int i = 0; i < 10; ++i) run[i] = make_cell(uint8_t('0' + i), 0x2A);
  // Ten cells are offered at column 76, but columns 76 to 80 hold five. The rest must be dropped,
  // not carried to row 6.
  write_cells(76, 5, 10, run);
  EXPECT_EQ(screen_chars(76, 5, 5), "01234");
  EXPECT_EQ(screen_chars(1, 6, 3), "   ");
  set_cursor(77, 5);
  // Recolours columns 77 to 80 and stops there, although 80 cells are asked for. Column 76 lies
  // before the cursor and keeps 0x2A.
  recolour_cells(0x4C, 80);
  EXPECT_EQ(screen_chars(76, 5, 5), "01234");
  EXPECT_EQ(pc::headless::attrAt(76, 5), 0x2A);
  EXPECT_EQ(pc::headless::attrAt(80, 5), 0x4C);
  EXPECT_EQ(pc::headless::attrAt(1, 6), 0x0F);
  int column, row;
  get_cursor(column, row);
  // Both coordinates in one number: 77 * 100 + 5. Rows stay below 100, so no other position gives
  // 7705.
  EXPECT_EQ(column * 100 + row, 7705);
}

// A run over most operations that reach the screen.
void exercise_screen() {
  WindowId a = 0, b = 0, c = 0, d = 0;
  new_window(30, 8, 3, 3, 3, 2, 14, 1, 0, a);
  writeln_text("@F12first @Pline");
  write_at(kEndingAt, 80, "right");
  write_footer("@F15 foot ");
  new_window(25, 10, 20, 6, 4, 0, 15, 4, kModeTemporary, b);
  write_at(kCentred, 0, "@S1centred");
  clear_eol();
  new_window(40, 5, 10, 12, 5, 0, 10, 0, 0, c);
  write_text("third");
  recolour_cells(0x71, 4);
  // Window b was temporary and left the screen when c was created, so a is brought up over c
  // alone.
  select_window(a);
  jump(1);
  write_text("@H1!");
  new_window(8, 3, 70, 20, 0, 0, 2, 7, kModeDisposable, d);
  write_text("gone");
  // Leaving the disposable window d destroys it. It also makes c current, which lets the next line
  // hide a, since the current window is not taken off by hiding.
  select_window(c);
  hide_window(a);
  fill_window(a, '#');
  select_window(a);
  select_window(b);
  discard_window(c);
  print_window([](std::string_view) {});
}

TEST_F(WinlibScreen, BiosAccessGivesTheSameScreenAsVideoMemory) {
  exercise_screen();
  std::vector<Cell> direct = screen_cells();
  int direct_column, direct_row, direct_size;
  pc::headless::cursor(direct_column, direct_row, direct_size);

  pc::headless::start();
  reset_screen();
  // Must come after reset_screen, which detects the adapter again and would turn direct video back
  // on.
  set_direct_video(false);
  exercise_screen();
  EXPECT_EQ(screen_cells(), direct);
  int column, row, size;
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(std::vector<int>({column, row, size}),
            std::vector<int>({direct_column, direct_row, direct_size}));
  // The run leaves the frames of its first two windows on the screen.
  EXPECT_EQ(pc::headless::charAt(3, 3), 0xDA);
  EXPECT_EQ(pc::headless::charAt(20, 6), 0xC9);
}

}  // namespace
