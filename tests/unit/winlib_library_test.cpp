/*
 * Checks that windows are found by name in a library on disk and loaded off screen with their
 * stored contents. Each test describes windows as FixtureWindow values, has make write them out as
 * a library, opens it through dos_base and calls get_window. Loaded cells are compared with the
 * fixture's picture, while a failed request must report its message and leave the caller's id
 * alone. Some tests replace the file system to count or fail reads, and must put it back before
 * the replacement goes out of scope.
 */
#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::expect_errors;
using winlib_test::expect_reports;
using winlib_test::FixtureWindow;
using winlib_test::picture_of;
using winlib_test::screen_chars;

using WinlibLibrary = winlib_test::LibraryTest;

// Gives an empty list when the id has no record, so a load that failed shows up as a mismatch with
// the expected picture.
std::vector<Cell> cells_of(WindowId id) {
  std::vector<Cell> out;
  const WindowRecord* r = window_record(id);
  if (!r) return out;
  for (int i = 0; i < r->cell_count(); ++i) out.push_back(r->cell(i));
  return out;
}

std::string not_found(const std::string& name) {
  return " get_window: no such window name in open library: \"" + name + "\" <ret>";
}

// A window whose cells spell out its name, so loads can be told apart.
FixtureWindow named(const std::string& name, int width = 12, int height = 2) {
  FixtureWindow w;
  w.name = name;
  w.width = width;
  w.height = height;
  // The name is followed by dots, and the attribute cycles through 0x20 to 0x26. With width 12 the
  // second row starts at 12 % 7 = 5, attribute 0x25, so a picture shifted by a row or a cell does
  // not compare equal.
  for (int i = 0; i < width * height; ++i) {
    char ch = i < int(name.size()) ? name[size_t(i)] : '.';
    w.cells.push_back(make_cell(uint8_t(ch), uint8_t(0x20 + i % 7)));
  }
  return w;
}

// A request is lowered and cut to 12 characters before the search. The names menu and menus lie in
// the same index to show that a shared beginning is not taken for a match.
TEST_F(WinlibLibrary, FindsNamesWhateverTheirCaseAndCutsLongOnes) {
  auto fx = make({named("keyprompt"), named("menu"), named("menus"), named("abcdefghijkl"), named("zeta")});
  ASSERT_TRUE(open_library(fx.dos_base));
  for (std::string request : {"KeyPrompt", "keyprompt", "KEYPROMPT", "menu", "menus", "abcdefghijklmnop"}) {
    SCOPED_TRACE(request);
    WindowId id = 0;
    get_window(request, id);
    std::string stored = request == "abcdefghijklmnop" ? "abcdefghijkl" : request;
    for (char& ch : stored) ch = char(std::tolower(uint8_t(ch)));
    EXPECT_EQ(cells_of(id), picture_of(named(stored)));
  }
  // An arbitrary value that no load in this test returns to the caller here; it must still be 77
  // after the three failed requests.
  WindowId id = 77;
  expect_reports({not_found("menux")}, [&] { get_window("MenuX", id); });
  expect_reports({not_found("verylongwind")}, [&] { get_window("VeryLongWindowName", id); });
  expect_reports({not_found("")}, [&] { get_window("", id); });
  EXPECT_EQ(id, 77);
}

// Counts the reads that reach the disk.
struct CountingReads : pc::dos::FileSystem {
  int reads = 0;
  long read(int fd, void* buffer, unsigned long count) override {
    ++reads;
    // The qualified name reaches the base class's read. A bare read call would enter this override
    // again without end.
    return FileSystem::read(fd, buffer, count);
  }
};

TEST_F(WinlibLibrary, EveryNameOfALargeIndexIsFound) {
  std::vector<FixtureWindow> windows;
  // Since 7 and 40 have no common factor, i * 7 % 40 gives each number from 0 to 39 once, in the
  // order 0, 7, 14, 21, 28, 35, 2 and so on, so the windows are not supplied in sorted order.
  for (int i = 0; i < 40; ++i) windows.push_back(named("w" + std::to_string(i * 7 % 40), 3, 1));
  auto fx = make(windows);
  ASSERT_TRUE(open_library(fx.dos_base));
  CountingReads counting;
  // Installed after the library is opened, so the reads made by opening it are not counted.
  pc::dos::setFileSystem(&counting);
  for (const FixtureWindow& w : windows) {
    int position = 0;
    IndexEntry entry;
    counting.reads = 0;
    EXPECT_TRUE(find_entry(w.name, position, entry)) << w.name;
    EXPECT_EQ(entry.name, w.name);
    EXPECT_TRUE(between(position, 1, 40));
    // One entry read per level of the tree, which is 6 levels deep for 40 entries.
    int depth = 0;
    // Halving a position gives its parent, down to the root at 1. Position 40 passes 40, 20, 10,
    // 5, 2, 1, so finding it must take 6 reads, and finding the root takes one.
    for (int p = position; p >= 1; p /= 2) ++depth;
    EXPECT_EQ(counting.reads, depth) << w.name;
  }
  // The counting object is local to this test and must be detached before it is destroyed.
  pc::dos::setFileSystem(nullptr);
  int position = 0;
  IndexEntry entry;
  // Near misses: a bare beginning, the number just past the last one, a wrong last letter and a
  // trailing blank. The comparison has to cover the whole name.
  for (std::string missing : {"w", "w40", "w3x", "a", "zz", "w1 "})
    EXPECT_FALSE(find_entry(missing, position, entry));
}

TEST_F(WinlibLibrary, AnEmptyIndexFindsNothing) {
  auto fx = make({}, 0);
  ASSERT_TRUE(open_library(fx.dos_base));
  WindowId id = 5;
  expect_reports({not_found("message")}, [&] { get_window("message", id); });
  EXPECT_EQ(id, 5);
}

TEST_F(WinlibLibrary, LoadedWindowsAreOffScreenWithTheirStoredState) {
  FixtureWindow w = named("frame", 20, 6);
  w.left = 30;
  w.top = 10;
  w.flags = uint16_t(0x4E00 | kOnScreenBit | kTemporaryBit | 3);  // stored on-screen bit is dropped
  // A point stored as 0, 0 is a free slot, so jump(2) below must report error 2.
  w.points = {{4, 2}, {0, 0}};
  w.cursor_column = 5;
  w.cursor_row = 3;
  w.cursor_size = 7;
  auto fx = make({w});
  ASSERT_TRUE(open_library(fx.dos_base));
  std::vector<Cell> screen = winlib_test::screen_cells();
  WindowId first = 0, second = 0;
  get_window("frame", first);
  get_window("frame", second);
  // The base window is number 1, so the first load gets 2. Loading the same name again makes a
  // second, separate window.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(current_window(), 1);
  EXPECT_FALSE(window_on_screen(first));
  EXPECT_EQ(window_record(first)->flags(), 0x4E00 | kTemporaryBit | 3);
  EXPECT_EQ(winlib_test::screen_cells(), screen);

  // The library is closed before the window is shown, which proves that the loaded window no
  // longer needs the file.
  close_library();
  close_library();  // harmless
  select_window(first);
  EXPECT_EQ(screen_chars(30, 10, 6), "frame.");
  int column, row, size;
  pc::headless::cursor(column, row, size);
  // The frame puts the interior at column 31, row 11, so the stored cursor 5, 3 lands on 35, 13.
  // Point 4, 2 lands on 34, 12 in the same way.
  EXPECT_EQ(std::vector<int>({column, row, size}), std::vector<int>({35, 13, 7}));
  jump(1);
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(std::vector<int>({column, row}), std::vector<int>({34, 12}));
  expect_errors({2}, [] { jump(2); });  // the second stored point is free
}

TEST_F(WinlibLibrary, PackedImagesTakeTheWindowAttribute) {
  FixtureWindow one;
  one.name = "dot";
  one.width = one.height = 1;
  one.flags = 0x5A00;
  // The cell is given attribute 0 because a packed image keeps just the characters; the colour
  // 0x5A comes from the high byte of the flags.
  one.cells = {make_cell('*', 0)};
  one.packed = true;
  FixtureWindow big = named("big", 17, 5);  // 85 characters: the packed image spans 7 records
  big.flags = 0x3100;
  big.packed = true;
  big.points = {{1, 1}};
  auto fx = make({one, big});
  ASSERT_TRUE(open_library(fx.dos_base));
  WindowId a = 0, b = 0;
  get_window("dot", a);
  get_window("big", b);
  EXPECT_EQ(cells_of(a), std::vector<Cell>{make_cell('*', 0x5A)});
  std::vector<Cell> want;
  for (Cell c : picture_of(big)) want.push_back(make_cell(cell_char(c), 0x31));
  EXPECT_EQ(cells_of(b), want);
}

TEST_F(WinlibLibrary, OpeningNeedsBothFilesAndReplacesTheOpenLibrary) {
  auto first = make({named("alpha")});
  auto second = make({named("beta")});
  // With one of the two files gone, opening must fail and leave no library open.
  std::filesystem::remove(second.dir / "lib.wlb");
  EXPECT_FALSE(open_library(second.dos_base));
  EXPECT_FALSE(library_open());
  WindowId id = 9;
  expect_reports({" get_window: no window library opened! <ret>"}, [&] { get_window("beta", id); });

  ASSERT_TRUE(open_library(first.dos_base));
  get_window("alpha", id);
  auto third = make({named("gamma")});
  ASSERT_TRUE(open_library(third.dos_base));
  WindowId other = 0;
  get_window("gamma", other);
  EXPECT_EQ(other, id + 1);
  expect_reports({not_found("alpha")}, [&] { get_window("alpha", other); });
  EXPECT_EQ(cells_of(id), picture_of(named("alpha")));  // loaded before the switch, still there
  // A failed open still closes the library that was open before, here the third one.
  EXPECT_FALSE(open_library("no_such_dir\\lib"));
  EXPECT_FALSE(library_open());
}

TEST_F(WinlibLibrary, SixtyFourWindowsAtMost) {
  auto fx = make({named("one")});
  WindowId id = 0;
  // The base window and these 62 make 63, which leaves room for exactly one load before the limit
  // of 64.
  for (int i = 0; i < 62; ++i) new_window(4, 2, 1, 1, 0, 0, 7, 0, 0, id);
  ASSERT_EQ(window_count(), 63);
  ASSERT_TRUE(open_library(fx.dos_base));
  get_window("one", id);
  EXPECT_EQ(window_count(), 64);
  close_library();
  WindowId kept = id;
  // Reported before the library is looked at, even with none open.
  expect_reports({" get_window: have max_windows already! <ret>"}, [&] { get_window("one", id); });
  EXPECT_EQ(id, kept);
}

TEST_F(WinlibLibrary, DamagedEntriesAreRefusedAsNotFound) {
  struct Damage {
    const char* what;
    FixtureWindow window;
  };
  std::vector<Damage> cases;
  // Starts each case from a sound 10 x 3 window, changes it and files the result under its
  // description, so a case differs from a good entry in one respect.
  auto add = [&](const char* what, auto change) {
    FixtureWindow w = named("bad", 10, 3);
    change(w);
    cases.push_back({what, w});
  };
  add("image past the end of the file", [](FixtureWindow& w) { w.start_field = 500; });
  add("negative start", [](FixtureWindow& w) { w.start_field = -1; });
  add("size larger than the image", [](FixtureWindow& w) { w.size_field = 11 + 60 + 2 + 16; });
  add("size smaller than the image", [](FixtureWindow& w) { w.size_field = 40; });
  add("count beyond the size", [](FixtureWindow& w) { w.count_field = 30; });
  add("count of zero", [](FixtureWindow& w) { w.count_field = 0; });
  add("count short of the image", [](FixtureWindow& w) { w.count_field = 2; });
  add("width of zero", [](FixtureWindow& w) { w.width_byte = 0; });
  add("width beyond the screen", [](FixtureWindow& w) { w.width_byte = 200; });
  add("height beyond the screen", [](FixtureWindow& w) { w.height_byte = 26; });
  // A frame takes one cell on each side, so a 2 x 2 window has 2 - 2 = 0 columns and rows left
  // inside.
  add("frame without an interior", [](FixtureWindow& w) {
    w.width = 2;
    w.height = 2;
    w.cells.resize(4);
    w.flags = 0x0703;
  });
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // The damaged entry shares its library with a good one, to show that refusing the first does
    // not spoil the second.
    auto fx = make({d.window, named("good")});
    ASSERT_TRUE(open_library(fx.dos_base));
    WindowId id = 42;
    int count = window_count();
    expect_reports({not_found("bad")}, [&] { get_window("bad", id); });
    EXPECT_EQ(id, 42);
    EXPECT_EQ(window_count(), count);
    get_window("good", id);  // the rest of the library still serves
    EXPECT_EQ(cells_of(id), picture_of(named("good")));
  }
}

TEST_F(WinlibLibrary, AnIndexCountBeyondTheFileReadsOnlyTheFile) {
  // The second argument is the count written to the index: 50 is claimed with three entries
  // present. The search must not run past those three, and a negative count, tried below, must act
  // like an empty index.
  auto fx = make({named("b"), named("a"), named("c")}, 50);
  ASSERT_TRUE(open_library(fx.dos_base));
  WindowId id = 0;
  for (std::string name : {"a", "b", "c"}) {
    get_window(name, id);
    EXPECT_EQ(cells_of(id), picture_of(named(name)));
  }
  expect_reports({not_found("d")}, [&] { get_window("d", id); });
  auto negative = make({named("a")}, -3);
  ASSERT_TRUE(open_library(negative.dos_base));
  expect_reports({not_found("a")}, [&] { get_window("a", id); });
}

TEST_F(WinlibLibrary, StoredPositionOffTheScreenIsBroughtOn) {
  FixtureWindow w = named("edge", 10, 4);
  w.left = 75;
  w.top = 30;
  auto fx = make({w});
  ASSERT_TRUE(open_library(fx.dos_base));
  WindowId id = 0;
  get_window("edge", id);
  // A window 10 wide fits no further right than 81 - 10 = 71, and one 4 high no lower than 26 - 4
  // = 22.
  EXPECT_EQ(window_record(id)->left(), 71);
  EXPECT_EQ(window_record(id)->top(), 22);
  select_window(id);
  EXPECT_EQ(screen_chars(71, 22, 4), "edge");
}

// Fails every read, as a disk error would.
struct FailingReads : pc::dos::FileSystem {
  long read(int, void*, unsigned long) override {
    errno = EIO;
    return -1;
  }
};

TEST_F(WinlibLibrary, AFailingIndexReadEndsTheProgram) {
  auto fx = make({named("a")});
  ASSERT_TRUE(open_library(fx.dos_base));
  FailingReads failing;
  pc::dos::setFileSystem(&failing);
  WindowId id = 0;
  EXPECT_THROW(get_window("a", id), winlib_test::Halted);
  // Detached before the ASSERT below, which leaves the test at once when it fails and would
  // otherwise leave a destroyed object installed.
  pc::dos::setFileSystem(nullptr);
  EXPECT_NE(pc::exitCode, 0);
  ASSERT_NE(pc::errorPlace, nullptr);
  EXPECT_STREQ(pc::errorPlace, "get_window");
  // These globals outlive the test, so they are cleared to keep the expected failure from reaching
  // later tests.
  pc::exitCode = 0;
  pc::errorPlace = nullptr;
}

}  // namespace
