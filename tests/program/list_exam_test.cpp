// The EXAM mode switches of the list and the exam time charged on leaving it.
#include "list_harness.h"

namespace {

using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;

std::vector<Q> threeQuestions() { return {Q{1, 1}, Q{1, 1}, Q{1, 1}}; }

TEST(ListExam, StartOnlyFromStudyModeEndOnlyFromExamMode) {
  struct Case {
    uint8_t examMode;
    const char* keys;
    uint8_t after;
    bool prompted;  // the fresh-or-resume question was asked
  } cases[] = {
      {0, "N F", 1, true}, {0, "F2 R", 1, true}, {0, "N Esc", 0, true},
      {0, "Y", 0, false},  {1, "N", 1, false},
  };
  for (const Case& c : cases) {
    ListDisk disk("AUD", threeQuestions());
    disk.editStatus([&](formats::StatusFile& s) { s.examMode = c.examMode; });
    RunResult r = disk.run(std::string(c.keys) + " @snap Esc");
    EXPECT_EQ(disk.status().examMode, c.after) << c.keys;
    // The prompt clicks; a change adds the list's own click.
    const int clicks = (c.prompted ? 1 : 0) + (c.after != c.examMode ? 1 : 0);
    EXPECT_EQ(r.tonesAt(list_test::kClickHz), clicks) << c.keys;
    ASSERT_EQ(r.screens.size(), 1u) << c.keys;
    // The indicator sits at column 32 of row 22, on the frame.
    EXPECT_EQ(r.screens[0].text(32, 22, 17).find("Exam") != std::string::npos, c.after == 1) << c.keys;
    EXPECT_NE(r.screens[0].row(25).find("to select a Q"), std::string::npos) << c.keys;
  }
}

TEST(ListExam, F2EndingAnExamUncountsTheUnansweredCurrentQuestion) {
  ListDisk disk("AUD", threeQuestions());
  disk.editStatus([](formats::StatusFile& s) {
    s.examMode = 1;
    for (auto& q : s.questions) q.examTaken = 1;
    s.questions[1].answer = 'B';
  });
  // F2 on question 1 (unanswered), the statistics screen takes a key; then
  // once more on question 2, answered, in a new exam resumed with R.
  disk.run("F2 Space F2 R Down F2 Space Esc");
  const formats::StatusFile s = disk.status();
  EXPECT_EQ(s.examMode, 0);
  EXPECT_EQ(s.questions[0].examTaken, 0);
  EXPECT_EQ(s.questions[1].examTaken, 1);
  EXPECT_EQ(s.questions[2].examTaken, 1);
}

TEST(ListExam, LeavingTheListInAnExamAddsItsTime) {
  ListDisk disk("AUD", threeQuestions());
  disk.editStatus([](formats::StatusFile& s) {
    s.examMode = 1;
    s.examDuration = {0, 2, 0, 0};
  });
  disk.run("@wait=65000 Esc");
  const formats::TimeRecord t = disk.status().examDuration;
  EXPECT_EQ(t.hours * 360000 + t.minutes * 6000 + t.seconds * 100 + t.hundredths, 18500);
}

}  // namespace
