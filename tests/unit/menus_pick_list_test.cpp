// The scrolling pick list: layout, moving and wrapping, scrolling by moving
// the screen rectangle, changing the selection, and the undo on Esc.
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "menus/pick_list.h"
#include "menus_test_support.h"

namespace {

using formats::BitSet;
using menus::PickListState;

constexpr const char* kPrompt = "Press ... @F15+@F07 to Include";

class MenusPickListTest : public menus_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    winlib::new_window(80, 1, 1, 25, 0, 0, 15, 1, 0, console::messageWindow);
    winlib::new_window(80, 24, 1, 1, 0, 0, 7, 0, 0, caller_);
    winlib::hide_window(console::messageWindow);
    ASSERT_FALSE(winlib::window_on_screen(console::messageWindow));
  }

  // Names "Area 1" .. "Area n".
  void makeNames(int n) {
    storage_.clear();
    for (int k = 1; k <= n; ++k) storage_.push_back("Area " + std::to_string(k));
    names_.clear();
    for (const std::string& s : storage_) names_.push_back(s.c_str());
  }

  void setup(int count, const BitSet& selection = {}) {
    makeNames(count);
    menus::setupPickList(state_, names_, selection, count, 40, 1, menus::kPickCentred, 1);
  }

  void runList(const std::string& keys, BitSet& selection) {
    pc::headless::script(keys);
    menus::runPickList(state_, names_, selection, kPrompt);
    EXPECT_FALSE(pc::headless::scriptExhausted());
  }

  // The name on a screen row of the list window (between the pointer columns).
  std::string rowText(int row) {
    std::string s = menus_test::screenChars(state_.windowLeft + 1, row, state_.windowWidth - 2);
    return s.substr(s.find_first_not_of(' '), s.find_last_not_of(' ') - s.find_first_not_of(' ') + 1);
  }

  std::vector<std::string> storage_;
  std::vector<const char*> names_;
  PickListState state_;
  winlib::WindowId caller_ = -1;
};

TEST_F(MenusPickListTest, SetupSizesThePlacesTheWindowAndDrawsTheRows) {
  BitSet selection;
  selection.add(2);
  setup(13, selection);
  // "Area 13" is 7 long: 9 columns from 40 - 4.
  EXPECT_EQ(state_.windowWidth, 9);
  EXPECT_EQ(state_.windowLeft, 36);
  EXPECT_EQ(state_.windowHeight, 13);
  EXPECT_EQ(state_.rowSpan, 12);
  EXPECT_EQ(state_.scrollLeft, 35);
  EXPECT_EQ(state_.scrollRight, 43);
  EXPECT_EQ(state_.scrollTop, 0);
  EXPECT_EQ(state_.scrollBottom, 12);
  EXPECT_EQ(rowText(1), "Area 1");
  EXPECT_EQ(rowText(13), "Area 13");
  EXPECT_EQ(menus_test::screenChars(36, 14, 9), std::string(9, ' '));
  // Selected in yellow, others in black, both on light grey, across the row.
  EXPECT_EQ(pc::headless::attrAt(36, 1), 0x70);
  EXPECT_EQ(pc::headless::attrAt(39, 1), 0x70);
  EXPECT_EQ(pc::headless::attrAt(36, 2), 0x7E);
  EXPECT_EQ(pc::headless::attrAt(39, 2), 0x7E);

  // A 30-character name centred on column 40 spans columns 24 to 55.
  storage_.push_back(std::string(30, 'n'));
  names_.clear();
  for (const std::string& s : storage_) names_.push_back(s.c_str());
  menus::setupPickList(state_, names_, {}, 14, 40, 1, menus::kPickCentred, 1);
  EXPECT_EQ(state_.windowLeft, 24);
  EXPECT_EQ(state_.windowLeft + state_.windowWidth - 1, 55);
}

TEST_F(MenusPickListTest, CurrentRowIsFramedByThePointers) {
  setup(13);
  pc::headless::script("Down");
  menus_test::runUntilScriptEnds([&] {
    BitSet selection;
    menus::runPickList(state_, names_, selection, kPrompt);
  });
  EXPECT_EQ(pc::headless::charAt(36, 2), 16);
  EXPECT_EQ(pc::headless::charAt(44, 2), 17);
  EXPECT_EQ(pc::headless::attrAt(36, 2) & 0x80, 0x80);
  EXPECT_EQ(pc::headless::charAt(36, 1), ' ');
  EXPECT_NE(pc::headless::screenRow(25).find("Press ... + to Include"), std::string::npos);
}

TEST_F(MenusPickListTest, MovesWrapAndJumpAsTheKeysSay) {
  struct Case {
    int count;
    const char* keys;
    int cursor, top;
  };
  const Case cases[] = {
      {13, "End Enter", 13, 1},      // 13 rows show every item: no scrolling
      {13, "End Down Enter", 1, 1},  // Down on the last item goes to the first
      {76, "Up Enter", 76, 54},      // Up on the first goes to the last, scrolled into view
      {76, "PgDn Enter", 24, 2},     // 23 visible rows
      {76, "Down Down Down Down Down Down Down Down Down PgUp Enter", 1, 1},
      {76, "End Home Enter", 1, 1},
      {76, "End PgDn Enter", 76, 54},
      {76, "x F1 Tab Enter", 1, 1},  // keys without a meaning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    setup(c.count);
    BitSet selection;
    runList(c.keys, selection);
    EXPECT_EQ(state_.cursorItem, c.cursor);
    EXPECT_EQ(state_.topItem, c.top);
    EXPECT_EQ(state_.bottomItem, state_.topItem + state_.rowSpan);
  }
}

TEST_F(MenusPickListTest, ScrollingMovesTheRowsAndDrawsOnlyTheRowComingIn) {
  setup(76);
  EXPECT_EQ(state_.windowHeight, 23);
  // Rows already on the screen are moved, not redrawn: a name changed after
  // they were drawn keeps its old text until the row is drawn again.
  storage_[9] = "Ten";
  names_[9] = storage_[9].c_str();
  pc::headless::script("PgDn @snap Up Up");
  menus_test::runUntilScriptEnds([&] {
    BitSet selection;
    menus::runPickList(state_, names_, selection, kPrompt);
  });
  const std::string& scrolled = pc::headless::snapshots().at(0);
  EXPECT_NE(menus_test::snapshotRow(scrolled, 1).find("Area 2"), std::string::npos);
  EXPECT_NE(menus_test::snapshotRow(scrolled, 9).find("Area 10"), std::string::npos);
  EXPECT_EQ(menus_test::snapshotRow(scrolled, 9).find("Ten"), std::string::npos);
  EXPECT_NE(menus_test::snapshotRow(scrolled, 23).find("Area 24"), std::string::npos);
  // Up twice: item 23 on row 22, then item 22, no scrolling; the pointers
  // left item 24 and item 23.
  EXPECT_EQ(state_.topItem, 2);
  EXPECT_EQ(rowText(22), "Area 23");
  EXPECT_EQ(pc::headless::charAt(36, 21), 16);
  EXPECT_EQ(pc::headless::charAt(36, 22), ' ');
  EXPECT_EQ(pc::headless::charAt(36, 23), ' ');
}

TEST_F(MenusPickListTest, UpFromTheFirstItemScrollsLineByLineToTheLast) {
  setup(76);
  pc::headless::script("Up");
  menus_test::runUntilScriptEnds([&] {
    BitSet selection;
    menus::runPickList(state_, names_, selection, kPrompt);
  });
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(rowText(row), "Area " + std::to_string(53 + row)) << row;
  EXPECT_EQ(pc::headless::charAt(36, 23), 16);
}

TEST_F(MenusPickListTest, KeysChangeTheSelection) {
  struct Case {
    const char* keys;
    std::vector<int> before, after;
    int cursor;
  };
  const Case cases[] = {
      {"Space Space Enter", {2}, {1}, 3},  // toggles, moving down each time
      {"+ Up + Enter", {}, {1}, 2},        // + on a selected item keeps it
      {"- - Enter", {1, 3}, {3}, 3},
      {"End Space Enter", {}, {13}, 1},      // on the last item: then item 1
      {"+ + - Esc Enter", {5}, {5}, 4},      // Esc undoes all, the list stays open
      {"+ Esc - Enter", {2}, {}, 3},         // changes after Esc count
      {"Enter", {0, 13, 14, 200}, {13}, 1},  // members beyond the count are dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    BitSet selection;
    for (int n : c.before) selection.add(n);
    setup(13, selection);
    runList(c.keys, selection);
    BitSet expected;
    for (int n : c.after) expected.add(n);
    EXPECT_EQ(selection, expected);
    EXPECT_EQ(state_.cursorItem, c.cursor);
  }
}

TEST_F(MenusPickListTest, EscRedrawsTheOpeningColours) {
  BitSet selection;
  selection.add(2);
  setup(13, selection);
  pc::headless::script("+ Space + Esc");
  menus_test::runUntilScriptEnds([&] { menus::runPickList(state_, names_, selection, kPrompt); });
  EXPECT_EQ(pc::headless::attrAt(39, 1), 0x70);
  EXPECT_EQ(pc::headless::attrAt(39, 2), 0x7E);
  EXPECT_EQ(pc::headless::attrAt(39, 3), 0x70);
}

TEST_F(MenusPickListTest, EnterTakesTheListAndThePromptAway) {
  winlib::write_text("under the list");
  const std::string before = pc::headless::screenText();
  setup(76);
  BitSet selection;
  runList("Down + Enter", selection);
  EXPECT_FALSE(winlib::window_on_screen(state_.listWindow));
  EXPECT_EQ(winlib::current_window(), console::messageWindow);
  EXPECT_EQ(pc::headless::screenText().substr(0, 24 * 81), before.substr(0, 24 * 81));
  EXPECT_EQ(pc::headless::screenRow(25), std::string(80, ' '));
}

}  // namespace
