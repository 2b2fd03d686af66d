// The list's reorderings, marks, shuffle and restore and clearing, run through
// the keys and checked on the screen and in the saved status.
#include "list_harness.h"

namespace {

using list_test::highlightedSlot;
using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;
using list_test::slotNumber;

// Reads the saved status back from disk, so it shows the order as of the last finished run. The
// entry at index p is the delivered number of the question now at position p + 1, which stays with
// a question through a shuffle. n must not exceed the size of the set.
std::vector<int> savedOrder(const ListDisk& disk, int n) {
  const formats::StatusFile s = disk.status();
  std::vector<int> out;
  for (int p = 0; p < n; ++p) out.push_back(s.questions[p].originalNumber);
  return out;
}
// Counterpart of savedOrder for the number shown in the list. The two differ after a shuffle: the
// shown numbers run 1, 2, 3 from the top while the delivered numbers are permuted.
std::vector<int> savedNumbers(const ListDisk& disk, int n) {
  const formats::StatusFile s = disk.status();
  std::vector<int> out;
  for (int p = 0; p < n; ++p) out.push_back(s.questions[p].number);
  return out;
}
// The untouched sequence 1 to n, used as the expected value for delivered numbers and shown
// numbers alike.
std::vector<int> delivered(int n) {
  std::vector<int> out;
  for (int i = 1; i <= n; ++i) out.push_back(i);
  return out;
}

// Six questions of modules 3, 1, 2, 1, 3, 2 and local areas 5, 2, 2, 1, 1, 3.
std::vector<Q> sixQuestions() { return {Q{3, 5}, Q{1, 2}, Q{2, 2}, Q{1, 1}, Q{3, 1}, Q{2, 3}}; }

// The fields are hours, minutes, seconds and hundredths, so 90 becomes 0, 1, 30, 0. Hours stay 0,
// so s should be below 3600 for the minutes to remain in range.
formats::TimeRecord seconds(int s) { return {0, int16_t(s / 60), int16_t(s % 60), 0}; }

TEST(ListCommands, TimedToTopOrEmptyOfTimesStartsAtPositionOne) {
  {
    // No question has any time yet, so T finds nothing to move. The highlight still jumps from
    // slot 3 to slot 1, and the click sounds although the order stays as delivered.
    ListDisk disk("AUD", sixQuestions());
    RunResult r = disk.run("Down Down @snap T @snap Esc");
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(highlightedSlot(r.screens[0]), 3);
    EXPECT_EQ(highlightedSlot(r.screens[1]), 1);
    EXPECT_EQ(r.tonesAt(list_test::kClickHz), 1);
    EXPECT_EQ(savedOrder(disk, 6), delivered(6));
  }
  {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus([](formats::StatusFile& s) {
      // The times put question 4 (1:30) before question 6 (0:59) and question 2 (0:30), longest
      // first. Ranking by the seconds field alone would put question 6 on top, so the minutes must
      // count too.
      s.questions[1].timeSpent = seconds(30);
      s.questions[3].timeSpent = seconds(90);
      s.questions[5].timeSpent = seconds(59);
      s.moduleIncluded.remove(1);  // position 1 after T is excluded: it is still current
    });
    RunResult r = disk.run("T @snap Esc");
    EXPECT_EQ(savedOrder(disk, 6), (std::vector<int>{4, 6, 2, 1, 3, 5}));
    ASSERT_EQ(r.screens.size(), 1u);
    // Question 4 is current at position 1 but belongs to excluded module 1, so it has no slot and
    // no highlight appears. Slot 1 shows question 6, the first included one.
    EXPECT_EQ(highlightedSlot(r.screens[0]), 0);
    EXPECT_EQ(slotNumber(r.screens[0], 1), 6);
  }
}

TEST(ListCommands, ByResultInStudyModeAndNothingAtAllInExamMode) {
  auto results = [](formats::StatusFile& s) {
    s.questions[0].answer = s.questions[0].key;  // right
    s.questions[0].correct = 1;
    s.questions[2].timeSpent = seconds(4);                          // opened, no answer
    // Picks a letter sure to differ from the key, whatever the key is.
    s.questions[4].answer = s.questions[4].key == 'A' ? 'B' : 'A';  // wrong
    s.questions[4].correct = 0;
  };
  {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus(results);
    RunResult r = disk.run("x @snap Esc");
    // Wrong answers come first (5), then opened but unanswered (3), then right (1). The untouched
    // questions 2, 4 and 6 follow in their previous order.
    EXPECT_EQ(savedOrder(disk, 6), (std::vector<int>{5, 3, 1, 2, 4, 6}));
    EXPECT_EQ(r.tonesAt(list_test::kClickHz), 1);
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(slotNumber(r.screens[0], 1), 5);
  }
  {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus([&](formats::StatusFile& s) {
      results(s);
      s.examMode = 1;
    });
    RunResult r = disk.run("X x Esc");
    EXPECT_EQ(savedOrder(disk, 6), delivered(6));
    // In exam mode the key is ignored silently, without even the refusal tone that L gives there.
    EXPECT_TRUE(r.tones.empty());
  }
}

TEST(ListCommands, ReverseTwiceAndGroupInBothViews) {
  // C and lower-case v both reverse, while capital V switches between module and area view, which
  // decides what R groups by. For "C V R" the reversed list 6 5 4 3 2 1 is grouped by area: 5 4
  // from area 1, 3 2 from area 2, then 6 and 1.
  struct Case {
    const char* keys;
    std::vector<int> order;
  } cases[] = {
      {"C", {6, 5, 4, 3, 2, 1}},     {"C v", {1, 2, 3, 4, 5, 6}},
      {"R", {2, 4, 3, 6, 1, 5}},      // modules 1, 2, 3
      {"V r", {4, 5, 2, 3, 6, 1}},    // areas 1, 2, 3, 5
      {"C V R", {5, 4, 3, 2, 6, 1}},  // relative order inside an area kept
  };
  for (const Case& c : cases) {
    ListDisk disk("AUD", sixQuestions());
    RunResult r = disk.run(std::string(c.keys) + " @snap Esc");
    EXPECT_EQ(savedOrder(disk, 6), c.order) << c.keys;
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(highlightedSlot(r.screens[0]), 1) << c.keys;
    // Reordering leaves the shown numbers attached to their questions, so slot 1 shows the
    // delivered number of whichever question came to the top.
    EXPECT_EQ(slotNumber(r.screens[0], 1), c.order[0]) << c.keys;
  }
}

TEST(ListCommands, MarkPromptTakesACharacterASpaceOrEsc) {
  ListDisk disk("AUD", sixQuestions());
  // Starts with a mark so that the final blank proves the space removed it.
  disk.editStatus([](formats::StatusFile& s) { s.questions[2].mark = '!'; });
  // Question 1 gets "#" (other keys before it are passed over), question 2
  // keeps none after Esc, question 3's mark is removed with a space.
  RunResult r = disk.run("K @snap Down F3 # @snap K Esc @snap Down K Space @snap Esc");
  ASSERT_EQ(r.screens.size(), 4u);
  EXPECT_NE(r.screens[0].row(25).find("Type a MARK character."), std::string::npos);
  const int col = list_test::kLeftColumn + 5, top = list_test::kListTopRow;
  EXPECT_EQ(r.screens[1].text(col, top, 1), "#");
  // Setting a mark moves the highlight on to the next question, and so does clearing one with a
  // space. Esc leaves it where it was, which is why the script needs its own Down to reach
  // question 3.
  EXPECT_EQ(highlightedSlot(r.screens[1]), 2);
  EXPECT_EQ(highlightedSlot(r.screens[2]), 2);
  EXPECT_EQ(r.screens[2].text(col, top + 1, 1), " ");
  EXPECT_EQ(highlightedSlot(r.screens[3]), 4);
  EXPECT_EQ(r.screens[3].text(col, top + 2, 1), " ");
  EXPECT_EQ(r.tonesAt(list_test::kWriteFailedHz), 1);
  const formats::StatusFile s = disk.status();
  EXPECT_EQ(s.questions[0].mark, '#');
  EXPECT_EQ(s.questions[1].mark, ' ');
  EXPECT_EQ(s.questions[2].mark, ' ');
}

TEST(ListCommands, MarkedToTop) {
  auto marks = [](formats::StatusFile& s) {
    s.questions[1].mark = '#';
    s.questions[3].mark = '*';
    s.questions[4].mark = '#';
  };
  // A mark that nobody carries, as in "M z", still runs the reordering and gives the second click,
  // while Esc stops after the prompt's click. The K prompt adds no click, since "K # M Enter" also
  // totals 2.
  struct Case {
    const char* keys;
    std::vector<int> order;
    int clicks;  // the prompt's own click, and the busy indicator's
  } cases[] = {
      {"M #", {2, 5, 1, 3, 4, 6}, 2},
      {"M Enter", {4, 1, 2, 3, 5, 6}, 2},      // Enter takes the last mark, "*" at first
      {"K # M Enter", {1, 2, 5, 3, 4, 6}, 2},  // ... which marking changes
      {"M Esc", {1, 2, 3, 4, 5, 6}, 1},
      {"M z", {1, 2, 3, 4, 5, 6}, 2},
  };
  for (const Case& c : cases) {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus(marks);
    RunResult r = disk.run(std::string(c.keys) + " Esc");
    EXPECT_EQ(savedOrder(disk, 6), c.order) << c.keys;
    EXPECT_EQ(r.tonesAt(list_test::kClickHz), c.clicks) << c.keys;
  }
}

TEST(ListCommands, ShuffleThenRestoreGivesTheDeliveredNumbersBack) {
  // Thirty questions fit on one page of 40 slots, so a single screen can show all the numbers.
  const int n = 30;
  ListDisk disk("AUD", list_test::questionsOf(n, [](int i) { return Q{1 + i % 3, 1}; }));
  // The shuffle depends on the clock, so the reading is fixed to make the permutation repeatable.
  // Later runs use the same disk and start from the status this one saved.
  RunResult r = disk.run("@clock=11:22:33.44 S @snap Esc");
  const std::vector<int> shuffledOrder = savedOrder(disk, n);
  EXPECT_NE(shuffledOrder, delivered(n));
  EXPECT_EQ(savedNumbers(disk, n), delivered(n));  // the list reads 1, 2, 3 ... from the top
  EXPECT_EQ(disk.status().shuffled, 1);
  ASSERT_EQ(r.screens.size(), 1u);
  for (int slot = 1; slot <= n; ++slot) EXPECT_EQ(slotNumber(r.screens[0], slot), slot);

  // Q sorts by the shuffled numbers: nothing changes. U restores.
  disk.run("Q Esc");
  EXPECT_EQ(savedOrder(disk, n), shuffledOrder);
  r = disk.run("U @snap Esc");
  EXPECT_EQ(savedOrder(disk, n), delivered(n));
  EXPECT_EQ(savedNumbers(disk, n), delivered(n));
  EXPECT_EQ(disk.status().shuffled, 0);

  // The same clock reading gives the same permutation again; F4 toggles.
  disk.run("@clock=11:22:33.44 F4 Esc");
  EXPECT_EQ(savedOrder(disk, n), shuffledOrder);
  // Restoring needs no fixed clock, as it goes back to the delivered order.
  disk.run("F4 Esc");
  EXPECT_EQ(savedOrder(disk, n), delivered(n));
  // One hundredth of a second later is enough to give another permutation.
  disk.run("@clock=11:22:33.45 F4 Esc");
  EXPECT_NE(savedOrder(disk, n), shuffledOrder);
}

TEST(ListCommands, SortByNumberKeepsTheCurrentQuestion) {
  ListDisk disk("AUD", sixQuestions());
  // After C the list reads 6 5 4 3 2 1, and two Downs reach question 4 in slot 3. Sorting moves it
  // to slot 4 and the highlight follows, unlike T, which returns to position 1.
  RunResult r = disk.run("C Down Down @snap Q @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(slotNumber(r.screens[0], highlightedSlot(r.screens[0])), 4);
  EXPECT_EQ(slotNumber(r.screens[1], highlightedSlot(r.screens[1])), 4);
  EXPECT_EQ(highlightedSlot(r.screens[1]), 4);
}

TEST(ListCommands, ClearingTouchesIncludedQuestionsOnlyAndNotInAnExam) {
  auto answered = [](formats::StatusFile& s) {
    for (int p = 0; p < 6; ++p) {
      s.questions[p].answer = 'A';
      s.questions[p].correct = s.questions[p].key == 'A';
      s.questions[p].timeSpent = seconds(3);
      s.questions[p].mark = '+';
    }
    s.moduleIncluded.remove(2);
  };
  {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus(answered);
    RunResult r = disk.run("L @snap Esc");
    const formats::StatusFile s = disk.status();
    for (int p = 0; p < 6; ++p) {
      const bool excluded = s.questions[p].module == 2;
      // A cleared answer is stored as 'E'. Questions 3 and 6 belong to excluded module 2 and keep
      // their 'A'.
      EXPECT_EQ(s.questions[p].answer, excluded ? 'A' : 'E') << p;
      EXPECT_EQ(s.questions[p].mark, excluded ? '+' : ' ') << p;
    }
    ASSERT_EQ(r.screens.size(), 1u);
    // Row 1 keeps its number and code only.
    EXPECT_EQ(r.screens[0].text(list_test::kLeftColumn + 4, list_test::kListTopRow, 33),
              std::string(21, ' ') + "     EVID   ");
  }
  {
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus([&](formats::StatusFile& s) {
      answered(s);
      s.examMode = 1;
    });
    RunResult r = disk.run("L Esc");
    EXPECT_EQ(disk.status().questions[0].answer, 'A');
    EXPECT_EQ(r.tonesAt(list_test::kRefusalHz), 1);
  }
}

}  // namespace

namespace {

TEST(ListCommands, EveryReorderingKeyInBothCases) {
  // One mixed status serves all the cases. It is built so that E, F, T, X and M each give a
  // different order, and a key tied to the wrong command would fail. F, for example, lifts 2, 5
  // and 6, the questions with no time spent, although 5 was taken in an exam.
  auto results = [](formats::StatusFile& s) {
    auto& q = s.questions;
    q[0].examTaken = 1;  // right, 40 s
    q[0].answer = q[0].key;
    q[0].correct = 1;
    q[0].timeSpent = seconds(40);
    q[2].answer = q[2].key == 'A' ? 'B' : 'A';  // wrong, 30 s, marked
    q[2].timeSpent = seconds(30);
    q[2].mark = '#';
    q[3].timeSpent = seconds(20);  // opened, not answered
    q[4].examTaken = 1;
    q[5].mark = '#';
  };
  struct Case {
    const char* keys;
    std::vector<int> order;
  } cases[] = {
      {"E", {1, 5, 2, 3, 4, 6}},   {"e", {1, 5, 2, 3, 4, 6}},   {"F", {2, 5, 6, 1, 3, 4}},
      {"f", {2, 5, 6, 1, 3, 4}},   {"T", {1, 3, 4, 2, 5, 6}},   {"t", {1, 3, 4, 2, 5, 6}},
      {"X", {3, 4, 1, 2, 5, 6}},   {"x", {3, 4, 1, 2, 5, 6}},   {"M #", {3, 6, 1, 2, 4, 5}},
      {"m #", {3, 6, 1, 2, 4, 5}}, {"C Q", {1, 2, 3, 4, 5, 6}}, {"C q", {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    // A fresh disk for each case keeps one saved order from becoming the next case's starting
    // point.
    ListDisk disk("AUD", sixQuestions());
    disk.editStatus(results);
    disk.run(std::string(c.keys) + " Esc");
    EXPECT_EQ(savedOrder(disk, 6), c.order) << c.keys;
  }
}

}  // namespace
