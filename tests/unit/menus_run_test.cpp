// The menu run over a small fixture menu: the bar and its description, moving
// with wrapping, the letter jump, sub-menus, leaving levels, and the windows
// left current afterwards.
#include <array>
#include <string>

#include "console/dialogue.h"
#include "control/screen_windows.h"
#include "formats/menu_file.h"
#include "formats/window_library.h"
#include "menus/menu.h"
#include "menus_test_support.h"

namespace {

using formats::MenuItem;
using formats::MenuNode;
using menus_test::Halted;

// Top bar: Sort (a sub-menu), Mark, Stats, Exit. "S" is in Sort and Stats;
// "x" is only in Exit, as a small letter.
std::vector<MenuNode> fixtureTree() {
  MenuNode sort{"Sort",
                " Sort things",
                0,
                {{"Number", " By number", 'Q', {}},
                 {"Reverse", " Reverse it", 'C', {}},
                 {"Shuffle", " Shuffle it", console::kKeyF4, {}}}};
  return {sort,
          {"Mark", " Mark it", 'K', {}},
          {"Stats", " Statistics", console::kKeyF10, {}},
          {"Exit", " Leave", console::kKeyEsc, {}}};
}

// A window of blanks in attr; style 1 draws a frame of '-' rows and '|' sides.
formats::WindowImage plainWindow(int width, int height, int left, int top, uint8_t attr, int style) {
  formats::WindowImage image;
  image.width = uint8_t(width);
  image.height = uint8_t(height);
  image.left = uint8_t(left);
  image.top = uint8_t(top);
  image.flags = uint16_t((attr << 8) | style);
  image.cells.assign(size_t(width * height), formats::makeCell(' ', attr));
  if (style != 0) {
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c)
        if (r == 0 || r == height - 1 || c == 0 || c == width - 1)
          image.cells[size_t(r * width + c)] = formats::makeCell(r == 0 || r == height - 1 ? '-' : '|', attr);
  }
  return image;
}

class MenusRunTest : public menus_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string prefix;
    const auto dir = makeDir(prefix);
    formats::MenuFiles files;
    std::string error;
    ASSERT_TRUE(formats::buildMenuFiles(fixtureTree(), files, error)) << error;
    std::vector<uint8_t> str(files.items.size() * formats::kMenuItemSize);
    for (size_t k = 0; k < files.items.size(); ++k) formats::encodeMenuItem(files.items[k], &str[k * 7]);
    writeBytes(dir / "fixmenu.str", str);
    writeBytes(dir / "fixmenu.txt", files.text);
    menus::loadMenu(prefix + "fixmenu", items_, text_);

    // The windows come off the screen from a library, as at start-up: the bar
    // on row 22 inside a frame, the description over the frame's second
    // interior row.
    std::vector<formats::NamedWindow> windows{{"message", plainWindow(80, 1, 1, 25, 0x1F, 0)},
                                              {"menu", plainWindow(80, 4, 1, 21, 0x70, 1)},
                                              {"explanation", plainWindow(78, 1, 2, 23, 0x71, 0)}};
    std::vector<uint8_t> win, wlb;
    ASSERT_TRUE(formats::buildWindowLibrary(windows, win, wlb, error)) << error;
    writeBytes(dir / "fixwin.win", win);
    writeBytes(dir / "fixwin.wlb", wlb);
    ASSERT_TRUE(winlib::open_library(prefix + "fixwin"));
    winlib::get_window("message", console::messageWindow);
    winlib::get_window("menu", control::menuWindow);
    winlib::get_window("explanation", control::explanationWindow);
    // The caller's screen: a window over the top rows.
    winlib::new_window(80, 20, 1, 1, 1, 0, 14, 1, 0, caller_);
    winlib::write_text("the caller's screen");
  }

  uint8_t run(const std::string& keys) {
    pc::headless::script(keys);
    return menus::runMenu(items_, text_);
  }

  std::array<MenuItem, 24> items_{};
  std::array<uint8_t, 1370> text_{};
  winlib::WindowId caller_ = -1;
};

TEST_F(MenusRunTest, KeysChooseTheItemTheyReach) {
  struct Case {
    const char* keys;
    uint8_t result;
  };
  const Case cases[] = {
      {"Enter Enter", 'Q'},  // Enter opens the sub-menu, Enter chooses its first item
      {"Right Enter", 'K'},
      {"Left Enter", console::kKeyEsc},              // before the first item comes the last
      {"Right Right Right Right Right Enter", 'K'},  // after the last comes the first
      {"m", 'K'},                                    // a letter chooses at once, searched as a capital
      {"E", console::kKeyEsc},
      {"s S", console::kKeyF4},                // "S" opens Sort (before Stats), then Shuffle in the sub-menu
      {"s Left Enter", console::kKeyF4},       // the sub-menu wraps too
      {"s Esc Right Enter", 'K'},              // back from the sub-menu on Sort
      {"s / Right Enter", 'K'},                // "/" leaves a level as Esc does
      {"x Z Down F1 Space Enter Enter", 'Q'},  // no capital X or Z, other keys: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(run(c.keys), c.result);
    EXPECT_FALSE(pc::headless::scriptExhausted());
    EXPECT_EQ(winlib::current_window(), console::messageWindow);
    EXPECT_FALSE(winlib::window_on_screen(control::menuWindow));
    EXPECT_FALSE(winlib::window_on_screen(control::explanationWindow));
  }
}

TEST_F(MenusRunTest, LeavingTheTopMenuReturnsZeroAndRestoresTheScreen) {
  for (const char* keys : {"Esc", "/", "Right s Esc Esc", "s Esc /"}) {
    SCOPED_TRACE(keys);
    const std::string before = pc::headless::screenText();
    const std::string attrs = pc::headless::screenAttrs();
    EXPECT_EQ(run(keys), 0);
    EXPECT_EQ(winlib::current_window(), caller_);
    EXPECT_FALSE(winlib::window_on_screen(control::menuWindow));
    EXPECT_FALSE(winlib::window_on_screen(control::explanationWindow));
    EXPECT_EQ(pc::headless::screenText(), before);
    EXPECT_EQ(pc::headless::screenAttrs(), attrs);
  }
}

TEST_F(MenusRunTest, BarShowsLabelsWithTheHighlightedItemAndItsDescription) {
  pc::headless::script("Right");
  menus_test::runUntilScriptEnds([&] { menus::runMenu(items_, text_); });
  EXPECT_EQ(menus_test::screenChars(2, 22, 37), "Sort     Mark     Stats     Exit     ");
  EXPECT_EQ(menus_test::screenChars(2, 23, 12), " Mark it    ");
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(pc::headless::attrAt(c, 22), 0x70) << c;
  for (int c = 11; c <= 14; ++c) EXPECT_EQ(pc::headless::attrAt(c, 22), 0x0F) << c;
  EXPECT_EQ(pc::headless::attrAt(15, 22), 0x70);
}

TEST_F(MenusRunTest, EscInASubMenuShowsTheParentWithItsItemHighlighted) {
  pc::headless::script("Right Right Left Left Enter Right @snap Esc");
  menus_test::runUntilScriptEnds([&] { menus::runMenu(items_, text_); });
  ASSERT_EQ(pc::headless::snapshots().size(), 1u);
  const std::string& sub = pc::headless::snapshots()[0];
  EXPECT_NE(menus_test::snapshotRow(sub, 22).find("Number     Reverse     Shuffle     "), std::string::npos);
  EXPECT_NE(menus_test::snapshotRow(sub, 23).find(" Reverse it "), std::string::npos);
  EXPECT_EQ(menus_test::screenChars(2, 22, 32), "Sort     Mark     Stats     Exit");
  EXPECT_EQ(menus_test::screenChars(2, 23, 12), " Sort things");
  EXPECT_EQ(pc::headless::attrAt(2, 22), 0x0F);
  EXPECT_EQ(pc::headless::attrAt(11, 22), 0x70);
}

TEST_F(MenusRunTest, EveryRunStartsAtTheFirstItemOfTheTopMenu) {
  EXPECT_EQ(run("s Right Right Enter"), console::kKeyF4);
  EXPECT_EQ(run("Enter Enter"), 'Q');
}

TEST_F(MenusRunTest, FilesLoadIntoTheBuffersWithTheRestZeroed) {
  formats::MenuFiles files;
  std::string error;
  ASSERT_TRUE(formats::buildMenuFiles(fixtureTree(), files, error));
  for (size_t k = 0; k < items_.size(); ++k)
    EXPECT_EQ(items_[k], k < files.items.size() ? files.items[k] : MenuItem{}) << k;
  for (size_t k = 0; k < text_.size(); ++k)
    EXPECT_EQ(text_[k], k < files.text.size() ? files.text[k] : 0) << k;
}

}  // namespace
