// Paging and highlight moves over the included questions, the empty page, the
// view switch that leaves the current question out, and which keys are
// commands at all.
#include "list_harness.h"

namespace {

using list_test::highlightedSlot;
using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;
using list_test::slotNumber;

// 90 questions; every third is of module 2, which is excluded, so the k-th
// included question is question k + (k - 1) / 2 and there are 60 of them.
std::vector<Q> pagingQuestions() {
  return list_test::questionsOf(90, [](int i) { return Q{i % 3 == 0 ? 2 : 1, 1}; });
}

TEST(ListNavigation, MovesAndPagesStopAtTheEnds) {
  ListDisk disk("AUD", pagingQuestions());
  disk.editStatus([](formats::StatusFile& s) { s.moduleIncluded.remove(2); });
  struct Step {
    const char* keys;
    int highlighted;  // slot of the highlight
    int current;      // number shown there
    int firstSlot;    // number in slot 1
    int slot40;       // number in slot 40, 0 when empty
  } steps[] = {
      {"", 1, 1, 1, 59},
      {"Down", 2, 2, 1, 59},
      {"+", 3, 4, 1, 59},        // question 3 is excluded
      {"Up - Up", 1, 1, 1, 59},  // stops at the first
      {"Left", 1, 1, 1, 59},
      {"Right", 21, 31, 1, 59},  // 20 included on: still on the page
      {"PgDn", 21, 89, 59, 0},   // only 39 more: the last, page redrawn around it
      {"PgDn", 21, 89, 59, 0},
      {"Home", 1, 1, 1, 59},
      {"End", 21, 89, 59, 0},
      {"PgUp", 20, 29, 1, 59},  // fewer than 20 before it: the page starts at the first
      {"Left", 1, 1, 1, 59},
      {"Right Right Down", 22, 62, 31, 89},  // the second Right leaves the page
      {"Down", 23, 64, 31, 89},
  };
  std::string script;
  for (const Step& s : steps) script += std::string(s.keys) + " @snap ";
  RunResult r = disk.run(script + "Esc");
  ASSERT_EQ(r.screens.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    const list_test::Screen& screen = r.screens[i];
    EXPECT_EQ(highlightedSlot(screen), s.highlighted) << "after step " << i << " " << s.keys;
    EXPECT_EQ(slotNumber(screen, s.highlighted), s.current) << "after step " << i << " " << s.keys;
    EXPECT_EQ(slotNumber(screen, 1), s.firstSlot) << "after step " << i << " " << s.keys;
    EXPECT_EQ(slotNumber(screen, 40), s.slot40) << "after step " << i << " " << s.keys;
  }
  // The page in between: included questions only, in table order.
  EXPECT_EQ(slotNumber(r.screens[0], 3), 4);
  EXPECT_EQ(slotNumber(r.screens[0], 21), 31);
  EXPECT_EQ(slotNumber(r.screens[6], 20), 88);
  EXPECT_EQ(slotNumber(r.screens[6], 22), 0);
  EXPECT_EQ(r.tonesAt(list_test::kRefusalHz), 0);
}

TEST(ListNavigation, EmptyPageTakesOnlyItsFewKeys) {
  ListDisk disk("AUD", list_test::questionsOf(5, [](int) { return Q{1, 1}; }));
  disk.editStatus([](formats::StatusFile& s) { s.moduleIncluded = {}; });
  // Keys that are commands elsewhere do nothing here, not even a tone; V
  // switches to AICPA view, where everything is included.
  RunResult r = disk.run("@snap Down Enter l x K C T Q @snap V @snap Esc");
  ASSERT_EQ(r.screens.size(), 3u);
  for (int i : {0, 1}) {
    const list_test::Screen& s = r.screens[i];
    for (int slot = 1; slot <= 40; ++slot) EXPECT_EQ(list_test::slotText(s, slot), std::string(37, ' '));
    EXPECT_EQ(s.row(23), std::string(80, ' '));
  }
  EXPECT_EQ(r.tonesAt(list_test::kRefusalHz), 0);
  EXPECT_EQ(highlightedSlot(r.screens[2]), 1);
  EXPECT_EQ(slotNumber(r.screens[2], 5), 5);
  EXPECT_EQ(r.screens[2].text(33, 1, 6), "AICPA ");
  // The reorderings typed on the empty page did not happen.
  const formats::StatusFile saved = disk.status();
  for (int p = 0; p < 5; ++p) EXPECT_EQ(saved.questions[p].number, p + 1);
  EXPECT_EQ(saved.aicpaView, 1);
}

TEST(ListNavigation, ViewSwitchCanLeaveTheCurrentQuestionOut) {
  // Question 5 is of area 2, which AICPA view excludes.
  for (const char* move : {"Down", "Up"}) {
    ListDisk disk("AUD", list_test::questionsOf(10, [](int i) { return Q{1, i == 5 ? 2 : 1}; }));
    disk.editStatus([](formats::StatusFile& s) {
      s.sectionAreaIncluded[0] = {};
      s.sectionAreaIncluded[0].add(1);
    });
    RunResult r = disk.run(std::string("Down Down Down Down V @snap ") + move + " @snap Esc");
    ASSERT_EQ(r.screens.size(), 2u) << move;
    EXPECT_EQ(highlightedSlot(r.screens[0]), 0) << move;
    EXPECT_EQ(slotNumber(r.screens[0], 5), 6) << move;
    EXPECT_EQ(r.screens[0].row(23), std::string(80, ' ')) << move;  // no area named
    const int expected = std::string(move) == "Down" ? 6 : 4;
    EXPECT_EQ(slotNumber(r.screens[1], highlightedSlot(r.screens[1])), expected) << move;
  }
}

TEST(ListNavigation, LettersAreCommandsOnlyInTheCaseListed) {
  ListDisk disk("AUD", list_test::questionsOf(4, [](int) { return Q{1, 1}; }));
  // "l" is no command; "v" reverses; "V" switches the view.
  RunResult r = disk.run("l @snap v @snap V @snap Esc");
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_EQ(r.tonesAt(list_test::kRefusalHz), 1);
  EXPECT_EQ(slotNumber(r.screens[0], 1), 1);
  EXPECT_EQ(slotNumber(r.screens[1], 1), 4);
  EXPECT_EQ(r.screens[1].text(33, 1, 6), "Module");
  EXPECT_EQ(r.screens[2].text(33, 1, 6), "AICPA ");
  EXPECT_EQ(r.screens[2].text(72, 1, 6), "AICPA ");
}

}  // namespace
