/*
 * Checks how winlib's window stack keeps its picture while windows are created, raised, moved,
 * filled, hidden and destroyed on a headless 80 by 25 screen. A typical test builds windows with
 * labelled or new_window, takes a snapshot with screen_cells, acts, and compares cells to show
 * that covered content survived. The window table, the current window and the screen are shared by
 * the calls, so the order of statements inside a test is part of what it checks. Positions count
 * from 1, and the base window has id 1. Expected error reports are scripted through expect_errors;
 * calls made outside it are expected to raise none.
 */
#include <string>
#include <vector>

#include "platform/console_text.h"
#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::expect_errors;
using winlib_test::screen_cells;
using winlib_test::screen_chars;

using WinlibStack = winlib_test::WinlibTest;

// Gives left, top, right and bottom, all inclusive. For a framed window these are the corners of
// the interior: a 12 by 5 frame at column 3, row 1 gives 4, 2, 13, 4.
std::vector<int> region() {
  int l, t, r, b;
  pc::console::getRegion(l, t, r, b);
  return {l, t, r, b};
}

// A window in light blue on blue with one save point.
WindowId labelled(int width, int height, int left, int top, int style = 0, int mode = 0) {
  // Foreground 9 on background 1 makes attribute 0x19, the value SavedTopAndFlags expects back
  // after restore_flags.
  WindowId id = 0;
  new_window(width, height, left, top, style, 1, 9, 1, mode, id);
  return id;
}

TEST_F(WinlibStack, NewWindowClampsItsArguments) {
  struct Case {
    const char* what;
    int width, height, left, top, style, foreground, background, mode;
    int want_width, want_height, want_left, want_top;
    // High byte is the attribute; the low byte holds the style in its low three bits, 8 for
    // temporary and 16 for disposable. All the cases also expect 0x20 there.
    uint16_t want_flags;
  };
  // Oversized positions slide back until the window fits: width 10 at column 75 moves to 71, since
  // 71 + 10 - 1 = 80. A border needs two cells each way, so size 0 grows to 3 instead of 1.
  // Foreground 0xFF on background 9 ends as 0x9F: bit 7 and the low four bits of the foreground,
  // with the low three bits of the background as 1 in between.
  const std::vector<Case> cases = {
      {"width 0, no border", 0, 0, 5, 5, 0, 7, 0, 0, 1, 1, 5, 5, 0x0720},
      {"width 0, bordered", 0, 0, 5, 5, 3, 7, 0, 0, 3, 3, 5, 5, 0x0723},
      {"too large", 100, 40, 5, 5, 0, 7, 0, 0, 80, 25, 1, 1, 0x0720},
      {"left 75, width 10", 10, 3, 75, 24, 0, 7, 0, 0, 10, 3, 71, 23, 0x0720},
      {"left and top 0", 10, 3, 0, 0, 0, 7, 0, 0, 10, 3, 1, 1, 0x0720},
      {"style 7 is 5", 10, 3, 1, 1, 7, 7, 0, 0, 10, 3, 1, 1, 0x0725},
      {"low bytes only", 256 + 6, 512 + 4, 256 + 2, 256 + 3, 256 + 4, 7, 0, 0, 6, 4, 2, 3, 0x0724},
      {"colours masked", 10, 3, 1, 1, 0, 0xFF, 9, 0, 10, 3, 1, 1, 0x1F20 | 0x8000},
      {"temporary", 10, 3, 1, 1, 0, 7, 0, 8, 10, 3, 1, 1, 0x0728},
      {"disposable", 10, 3, 1, 1, 0, 7, 0, 16, 10, 3, 1, 1, 0x0730},
      {"mode 24 is normal", 10, 3, 1, 1, 0, 7, 0, 24, 10, 3, 1, 1, 0x0720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting afresh keeps earlier cases from piling up, and stops a temporary or disposable
    // window from being taken off by the next new_window.
    reset_screen();
    WindowId id = 0;
    new_window(c.width, c.height, c.left, c.top, c.style, 0, c.foreground, c.background, c.mode, id);
    const WindowRecord* r = window_record(id);
    // A fatal assertion, because the lines below dereference r.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::vector<int>({r->width(), r->height(), r->left(), r->top()}),
              std::vector<int>({c.want_width, c.want_height, c.want_left, c.want_top}));
    EXPECT_EQ(r->flags(), c.want_flags);
    EXPECT_EQ(current_window(), id);
  }
}

TEST_F(WinlibStack, ANewWindowIsClearedFramedAndCurrent) {
  write_text("base text");
  set_cursor_size(3);
  WindowId id = 0;
  new_window(12, 5, 3, 1, 4, 2, 14, 1, 0, id);
  EXPECT_EQ(id, 2);
  // Columns 1 and 2 still show the base text; the frame starts at column 3 and its right corner
  // falls on column 14.
  EXPECT_EQ(screen_chars(1, 1, 14), "ba\xC9" + std::string(10, '\xCD') + "\xBB");
  EXPECT_EQ(screen_chars(3, 2, 12), "\xBA" + std::string(10, ' ') + "\xBA");
  EXPECT_EQ(pc::headless::attrAt(4, 2), 0x1E);
  EXPECT_EQ(region(), std::vector<int>({4, 2, 13, 4}));
  int column, row, size;
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(std::vector<int>({column, row, size}), std::vector<int>({4, 2, 3}));
  EXPECT_EQ(pc::console::textAttr(), 0x1E);
  // What it covers is kept: taking it off gives the base text back.
  WindowId other = 0;
  // A second window has to become current first, because hide_window ignores the current one.
  new_window(5, 1, 60, 20, 0, 0, 7, 0, 0, other);
  hide_window(id);
  EXPECT_EQ(screen_chars(1, 1, 14), "base text     ");
}

TEST_F(WinlibStack, SixtyFourWindowsAtMost) {
  WindowId id = 0;
  // The base window takes one of the 64 places, so 63 more fill the table.
  for (int i = 0; i < 63; ++i) new_window(3, 1, 1 + i, 1, 0, 0, 7, 0, 0, id);
  EXPECT_EQ(id, 64);
  EXPECT_EQ(window_count(), 64);
  std::vector<Cell> screen = screen_cells();
  expect_errors({18}, [&] { new_window(3, 1, 1, 1, 0, 0, 7, 0, 0, id); });
  // A refused creation must leave the caller's id as it was, along with the current window and the
  // screen.
  EXPECT_EQ(id, 64);
  EXPECT_EQ(current_window(), 64);
  EXPECT_EQ(screen_cells(), screen);
}

TEST_F(WinlibStack, SetWindowPlacesLoadedOrHiddenWindows) {
  WindowId a = labelled(20, 4, 10, 5);
  WindowId b = labelled(6, 2, 50, 20);
  write_text("b");
  select_window(a);
  write_text("a");
  std::vector<Cell> screen = screen_cells();
  set_window(a, 30, 15);  // the current window: nothing happens
  EXPECT_EQ(screen_cells(), screen);
  // b is on the screen without being current, which gives error 20; ids that name no window give
  // 19.
  expect_errors({20}, [&] { set_window(b, 0, 0); });
  expect_errors({19}, [&] { set_window(99, 0, 0); });
  expect_errors({19}, [&] { set_window(-1, 0, 0); });
  EXPECT_EQ(screen_cells(), screen);

  select_window(b);
  hide_window(a);
  set_window(a, 70, 0);  // 20 wide: column 61, its stored row
  EXPECT_EQ(screen_chars(61, 5, 1), "a");
  EXPECT_EQ(window_record(a)->left(), 61);
  select_window(b);
  hide_window(a);
  // Zero means the stored position, and the earlier move updated it: a returns to column 61, not
  // to its original column 10.
  set_window(a, 0, 0);
  EXPECT_EQ(screen_chars(61, 5, 1), "a");
  EXPECT_EQ(screen_chars(10, 5, 1), " ");
}

TEST_F(WinlibStack, SwapWindowErrors) {
  WindowId a = labelled(10, 3, 1, 1);
  labelled(10, 3, 5, 2);
  select_window(a);
  hide_window(a);  // current: nothing
  EXPECT_TRUE(window_on_screen(a));
  WindowId c = labelled(10, 3, 40, 2);
  hide_window(a);
  // An id without a window gives error 21, an existing window that is off the screen gives 22.
  // Neither changes the current window.
  expect_errors({21}, [&] { swap_window(200); });
  expect_errors({22}, [&] { swap_window(a); });
  EXPECT_EQ(current_window(), c);
}

TEST_F(WinlibStack, RaisingACoveredWindowAndTakingOffItsCoverers) {
  WindowId low = labelled(30, 10, 10, 5);
  // Ten full rows in a window ten rows high: the check below finds '1' still on the first row, so
  // the last writeln_text must not scroll.
  for (int r = 1; r <= 10; ++r) writeln_text(std::string(30, char('0' + r % 10)));
  std::vector<Cell> low_alone = screen_cells();
  WindowId mid = labelled(20, 6, 25, 3, 3);
  write_text("middle");
  std::vector<Cell> with_mid = screen_cells();
  WindowId top = labelled(15, 8, 5, 10, 4);
  write_text("top");
  select_window(low);
  // The whole of low shows, above both.
  for (int r = 0; r < 10; ++r)
    EXPECT_EQ(screen_chars(10, 5 + r, 30), std::string(30, char('0' + (r + 1) % 10)));
  select_window(mid);
  // mid comes back over low with its own text.
  EXPECT_EQ(screen_chars(26, 4, 6), "middle");
  select_window(top);
  hide_window(mid);
  hide_window(top);  // current: nothing
  select_window(low);
  // Works this time because low is now current; the same call two lines earlier was ignored while
  // top was current.
  hide_window(top);
  EXPECT_EQ(screen_cells(), low_alone);
  set_window(mid, 0, 0);
  EXPECT_EQ(screen_cells(), with_mid);
}

TEST_F(WinlibStack, TakingOffAWindowUnderTwoOthers) {
  std::vector<Cell> empty = screen_cells();
  WindowId under = labelled(30, 10, 20, 8);
  write_text("under");
  WindowId left = labelled(20, 6, 10, 5, 3);
  write_text("L");
  WindowId right = labelled(20, 6, 35, 12, 4);
  write_text("R");
  std::vector<Cell> before = screen_cells();
  // under spans columns 20 to 49 and rows 8 to 17, so both neighbours cover part of it. Removing
  // it must uncover the base around them without touching their own cells.
  hide_window(under);
  std::vector<Cell> after = screen_cells();
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // Row by row index matching screen_cells: column 10, row 5 is 4 * 80 + 9 = 329.
      size_t i = size_t((r - 1) * 80 + c - 1);
      bool in_left = c >= 10 && c < 30 && r >= 5 && r < 11;
      bool in_right = c >= 35 && c < 55 && r >= 12 && r < 18;
      if (in_left || in_right) {
        EXPECT_EQ(after[i], before[i]) << c << "," << r;
      } else {
        EXPECT_EQ(after[i], empty[i]) << c << "," << r;
      }
    }
  }
  select_window(left);
  select_window(right);
  hide_window(left);
  // Selecting a hidden window puts it back on the screen, here over right, with its text kept.
  select_window(under);
  hide_window(right);
  EXPECT_EQ(screen_chars(20, 8, 5), "under");
}

TEST_F(WinlibStack, HideAndDiscardIgnoreWhatTheyCannotTake) {
  WindowId a = labelled(10, 3, 1, 1);
  WindowId b = labelled(10, 3, 20, 1);
  select_window(a);
  hide_window(b);
  std::vector<Cell> screen = screen_cells();
  int count = window_count();
  // In turn: the current window, a hidden one, and three ids that name no window. All are passed
  // over without a report.
  for (WindowId id : {a, b, WindowId(0), WindowId(-3), WindowId(99)}) {
    hide_window(id);
    discard_window(id);
  }
  EXPECT_EQ(screen_cells(), screen);
  EXPECT_EQ(window_count(), count);  // b is off the screen, so not destroyed
  EXPECT_NE(window_record(b), nullptr);
}

TEST_F(WinlibStack, TheBaseWindowStays) {
  labelled(10, 3, 1, 1);
  std::vector<Cell> screen = screen_cells();
  expect_errors({24}, [] { hide_window(1); });
  // Two reports in this order: taking the base off fails first with 24, then destroying it fails
  // with 23.
  expect_errors({24, 23}, [] { discard_window(1); });
  EXPECT_TRUE(window_on_screen(1));
  EXPECT_EQ(screen_cells(), screen);
  // The base window has no cells to fill; the report is that of taking it off.
  expect_errors({24}, [] { fill_window(1, 'x'); });
  EXPECT_EQ(screen_cells(), screen);
}

TEST_F(WinlibStack, TemporaryWindowsComeAndGoWithSelection) {
  WindowId a = labelled(30, 8, 1, 1);
  std::vector<Cell> without = screen_cells();
  WindowId t = labelled(20, 5, 10, 3, 3, kModeTemporary);
  win_goto(2, 2);
  write_text("temp");
  set_cursor_size(6);
  select_window(a);
  EXPECT_FALSE(window_on_screen(t));
  EXPECT_EQ(screen_cells(), without);
  select_window(t);
  EXPECT_EQ(screen_chars(12, 5, 4), "temp");
  int column, row, size;
  pc::headless::cursor(column, row, size);
  // The frame puts the interior's first cell at 11, 4, so win_goto(2, 2) lands on 12, 5 and four
  // letters move the cursor to column 16. Position and size 6 were both kept while t was off the
  // screen.
  EXPECT_EQ(std::vector<int>({column, row, size}), std::vector<int>({16, 5, 6}));
  WindowId b = labelled(5, 2, 70, 20);
  EXPECT_FALSE(window_on_screen(t));
  EXPECT_EQ(current_window(), b);
}

TEST_F(WinlibStack, DisposableWindowsAreDestroyedWhenLeft) {
  WindowId a = labelled(30, 8, 1, 1);
  std::vector<Cell> without = screen_cells();
  WindowId d = labelled(20, 5, 10, 3, 3, kModeDisposable);
  write_text("gone soon");
  select_window(a);
  EXPECT_EQ(window_record(d), nullptr);
  EXPECT_EQ(screen_cells(), without);
  select_window(d);  // names no window: ignored
  EXPECT_EQ(current_window(), a);

  WindowId e = labelled(20, 5, 10, 3, 0, kModeDisposable);
  int count = window_count();
  WindowId f = labelled(4, 2, 60, 20);
  EXPECT_EQ(window_record(e), nullptr);
  // Creating f adds one window and destroys e, so the count stays level.
  EXPECT_EQ(window_count(), count);
  EXPECT_EQ(current_window(), f);
}

TEST_F(WinlibStack, DestroyingAnEarlierSlotKeepsTheCurrentWindow) {
  WindowId a = labelled(10, 3, 1, 1);
  WindowId b = labelled(10, 3, 20, 1);
  WindowId c = labelled(10, 3, 40, 1);
  write_text("c");
  discard_window(a);
  // Ids b and c must stay valid after a lower one is destroyed, and c keeps its cursor, so the
  // next character follows directly.
  EXPECT_EQ(current_window(), c);
  write_text("!");
  EXPECT_EQ(screen_chars(40, 1, 2), "c!");
  select_window(b);
  select_window(c);
  EXPECT_EQ(current_window(), c);
}

TEST_F(WinlibStack, FillWindowSetsTheInteriorOffScreen) {
  WindowId a = labelled(10, 4, 1, 1, 4);
  WindowId b = labelled(10, 4, 30, 1);
  fill_window(b, '#');  // current: nothing
  EXPECT_EQ(screen_chars(30, 1, 10), std::string(10, ' '));
  std::vector<Cell> before_fill = screen_cells();
  fill_window(a, '*');
  // Filling takes the window off the screen; the new content shows once it is selected again, with
  // the frame intact.
  EXPECT_FALSE(window_on_screen(a));
  EXPECT_EQ(screen_chars(1, 1, 10), std::string(10, ' '));
  select_window(a);
  EXPECT_EQ(screen_chars(1, 1, 10), "\xC9" + std::string(8, '\xCD') + "\xBB");
  for (int r = 2; r <= 3; ++r) EXPECT_EQ(screen_chars(1, r, 10), "\xBA" + std::string(8, '*') + "\xBA");
  EXPECT_EQ(pc::headless::attrAt(5, 2), window_record(a)->attr());
  EXPECT_NE(screen_cells(), before_fill);
}

TEST_F(WinlibStack, ResetStartsAfresh) {
  labelled(10, 3, 1, 1);
  labelled(10, 3, 1, 1);
  write_text("x");
  reset_screen();
  EXPECT_EQ(current_window(), 1);
  EXPECT_EQ(window_count(), 1);
  EXPECT_EQ(screen_chars(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(pc::headless::attrAt(1, 1), 0x0F);
  EXPECT_EQ(get_cursor_size(), 2);
  EXPECT_EQ(region(), std::vector<int>({1, 1, 80, 25}));
  WindowId id = 0;
  new_window(5, 5, 1, 1, 0, 0, 7, 0, 0, id);
  EXPECT_EQ(id, 2);

  // 300 points keep their low byte, 300 - 256 = 44. Foreground 0x1F becomes 15 and background 12
  // becomes 4, giving attribute 0x4F.
  reset_base_window(9, 300, 0x1F, 12);  // style 5, 44 points, colours masked
  EXPECT_EQ(window_record(1)->flags(), 0x4F25);
  EXPECT_EQ(window_record(1)->point_count(), 44);
  EXPECT_EQ(region(), std::vector<int>({2, 2, 79, 24}));
  EXPECT_EQ(pc::headless::charAt(1, 1), 0xDC);
}

TEST_F(WinlibStack, SavedTopAndFlags) {
  WindowId a = labelled(10, 3, 1, 1);
  save_top();
  WindowId b = labelled(10, 3, 20, 1);
  save_flags();
  set_foreground(12);
  set_background(3);
  EXPECT_EQ(window_record(b)->attr(), 0x3C);
  // The saved flags are applied to the window that is current at the time of the restore, here
  // still b.
  restore_flags();
  EXPECT_EQ(window_record(b)->attr(), 0x19);
  restore_top();
  EXPECT_EQ(current_window(), a);
}

TEST_F(WinlibStack, TheBaseWindowComesUpOnlyWhenNothingStaysAboveIt) {
  std::vector<Cell> bare = screen_cells();
  WindowId t = labelled(10, 3, 50, 20, 0, kModeTemporary);
  select_window(1);  // only a window about to leave lies above the base
  EXPECT_EQ(current_window(), 1);
  EXPECT_FALSE(window_on_screen(t));
  EXPECT_EQ(screen_cells(), bare);
  EXPECT_EQ(region(), std::vector<int>({1, 1, 80, 25}));

  WindowId a = labelled(30, 10, 10, 5);
  write_text("over the base");
  select_window(t);
  std::vector<Cell> screen = screen_cells();
  select_window(1);  // a would stay above the base: refused, nothing changes
  // swap_window is refused for the same reason as select_window, and t stays up although it is
  // temporary.
  swap_window(1);
  EXPECT_EQ(current_window(), t);
  EXPECT_TRUE(window_on_screen(a));
  EXPECT_TRUE(window_on_screen(t));
  EXPECT_EQ(screen_cells(), screen);
  EXPECT_EQ(region(), std::vector<int>({50, 20, 59, 22}));
}

TEST_F(WinlibStack, TemporaryBaseWindowIsReportedAndStays) {
  WindowId t = labelled(10, 3, 1, 1, 0, kModeTemporary);
  // Saves the flags of t, temporary bit included, so that they can later be restored onto a
  // different window.
  save_flags();
  discard_window(t);  // current: nothing
  select_window(1);   // t is taken off; the base becomes current
  EXPECT_FALSE(window_on_screen(t));
  restore_flags();  // the base now carries the temporary bit
  WindowId id = 0;
  // Opening a window would take the temporary base off; that is reported as 25, yet the new window
  // is still created and becomes current.
  expect_errors({25}, [&] { new_window(10, 3, 40, 10, 0, 0, 7, 0, 0, id); });
  EXPECT_EQ(current_window(), id);
  EXPECT_TRUE(window_on_screen(1));
}

}  // namespace
