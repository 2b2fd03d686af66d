// Including and excluding modules or areas through the pick list: its
// scrolling, Esc undoing the changes, and the list afterwards.
#include "list_harness.h"

namespace {

using list_test::highlightedSlot;
using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;
using list_test::Screen;
using list_test::slotNumber;

// Screen column where the text starts on the row, 0 when absent.
int columnOf(const Screen& s, int row, const std::string& text) {
  for (int c = 1; c + int(text.size()) - 1 <= 80; ++c) {
    if (s.text(c, row, int(text.size())) == text) return c;
  }
  return 0;
}

bool nameOnRow(const Screen& s, int row, const std::string& name) { return columnOf(s, row, name) != 0; }

TEST(ListInclude, ModuleListScrollsOneRowAtATime) {
  ListDisk disk("AUD", list_test::questionsOf(3, [](int) { return Q{1, 1}; }));
  std::string downs;
  for (int i = 0; i < 22; ++i) downs += "Down ";
  RunResult r = disk.run("B @snap " + downs + "@snap Down @snap Home Up @snap Enter Esc");
  ASSERT_EQ(r.screens.size(), 4u);
  // 44 names, 23 rows from row 1: items 1..23, then 2..24 after Down on 23.
  EXPECT_TRUE(nameOnRow(r.screens[0], 1, "Professional Responsibilities"));
  EXPECT_TRUE(nameOnRow(r.screens[0], 23, "Inventory"));
  EXPECT_NE(r.screens[0].row(25).find("to Include"), std::string::npos);
  // The widest name (45 characters) makes the window 47 wide, from column 17.
  EXPECT_EQ(r.screens[0].text(17, 1, 1), "►");
  EXPECT_EQ(r.screens[0].text(63, 1, 1), "◄");
  EXPECT_TRUE(nameOnRow(r.screens[1], 1, "Professional Responsibilities"));
  EXPECT_EQ(r.screens[1].text(17, 23, 1), "►");
  EXPECT_TRUE(nameOnRow(r.screens[2], 1, "Internal Control"));
  EXPECT_TRUE(nameOnRow(r.screens[2], 23, "Fixed Assets"));
  EXPECT_EQ(r.screens[2].text(17, 23, 1), "►");
  // Up on item 1 wraps to 44, which comes in at the bottom row.
  EXPECT_TRUE(nameOnRow(r.screens[3], 23, "Gift and Estate"));
  EXPECT_TRUE(nameOnRow(r.screens[3], 1, "Basic Theory and Financial Reporting"));
}

TEST(ListInclude, EscUndoesEveryChangeAndEnterKeepsThem) {
  // Questions 1 and 3 are of module 1, question 2 of module 2.
  const std::vector<Q> qs = {Q{1, 1}, Q{2, 1}, Q{1, 1}};
  {
    ListDisk disk("AUD", qs);
    RunResult r = disk.run("B - - @snap Esc @snap Enter @snap Esc");
    ASSERT_EQ(r.screens.size(), 3u);
    auto colour = [&](int screen, int row, const std::string& name) {
      const Screen& s = r.screens[screen];
      return s.attr(columnOf(s, row, name), row) & 0x7F;
    };
    EXPECT_EQ(colour(0, 1, "Professional Responsibilities"), 0x70);  // excluded: black
    EXPECT_EQ(colour(0, 2, "Internal Control"), 0x70);
    EXPECT_EQ(colour(0, 3, "Evidence"), 0x7E);  // included: yellow
    EXPECT_EQ(colour(1, 1, "Professional Responsibilities"), 0x7E);
    EXPECT_EQ(colour(1, 2, "Internal Control"), 0x7E);
    EXPECT_EQ(slotNumber(r.screens[2], 3), 3);
    formats::BitSet all;
    for (int m = 1; m <= 44; ++m) all.add(m);
    EXPECT_EQ(disk.status().moduleIncluded, all);
  }
  {
    ListDisk disk("AUD", qs);
    RunResult r = disk.run("Down Down B - Enter @snap Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(slotNumber(r.screens[0], 1), 2);
    EXPECT_EQ(slotNumber(r.screens[0], 2), 0);
    EXPECT_EQ(highlightedSlot(r.screens[0]), 1);  // the first included question
    EXPECT_FALSE(disk.status().moduleIncluded.has(1));
    EXPECT_TRUE(disk.status().moduleIncluded.has(2));
  }
}

TEST(ListInclude, AreaListEditsTheSectionsOwnSelection) {
  // A BLW set in AICPA view: local areas 1, 17 and 2 (global 14, 30, 15).
  ListDisk disk("BLW", {Q{7, 1}, Q{7, 17}, Q{7, 2}});
  formats::BitSet audAreas;
  audAreas.add(4);
  disk.editStatus([&](formats::StatusFile& s) {
    s.aicpaView = 1;
    s.sectionAreaIncluded[0] = audAreas;
    for (int i = 1; i <= 17; ++i) s.sectionAreaIncluded[1].add(i);
  });
  RunResult r = disk.run("B @snap - Enter @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_TRUE(nameOnRow(r.screens[0], 1, "The CPA & the Law"));
  EXPECT_TRUE(nameOnRow(r.screens[0], 17, "Fire & Casualty Insurance"));
  EXPECT_EQ(slotNumber(r.screens[1], 1), 2);
  EXPECT_EQ(slotNumber(r.screens[1], 2), 3);
  EXPECT_EQ(slotNumber(r.screens[1], 3), 0);
  const formats::StatusFile s = disk.status();
  EXPECT_FALSE(s.sectionAreaIncluded[1].has(1));
  EXPECT_TRUE(s.sectionAreaIncluded[1].has(17));
  EXPECT_EQ(s.sectionAreaIncluded[0], audAreas);
}

}  // namespace
