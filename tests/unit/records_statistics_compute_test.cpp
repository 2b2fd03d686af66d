// Computing the statistics from the question table.
#include <gtest/gtest.h>

#include "control/run_state.h"
#include "records/exam_timing.h"
#include "records/statistics.h"

namespace {

using control::QuestionRecord;

// Fills the question table by hand, runs computeStatistics and compares the results with counts
// worked out beforehand. The input is control::questionTable, questionCount and examDuration; the
// output appears in records::statistics and in the averageTime of records::examTimers. These are
// globals that outlive a test, so the fixture clears the input before each one and relies on a
// computation to replace the results of the last.
class StatisticsCompute : public ::testing::Test {
 protected:
  void SetUp() override {
    control::questionTable.fill(QuestionRecord{});
    control::questionCount = 0;
    control::examDuration = {};
  }
  // Appends a question to the table.
  static void add(int module, int examTaken, int correct) {
    // The count serves as the index before it is raised, so the first question lands in entry 0.
    // Callers may add at most kMaxQuestions.
    QuestionRecord& q = control::questionTable[size_t(control::questionCount++)];
    q.module = uint8_t(module);
    q.examTaken = uint8_t(examTaken);
    q.correct = uint8_t(correct);
  }
};

TEST_F(StatisticsCompute, CountsOnlyQuestionsTakenPerModule) {
  add(3, 1, 1);
  add(3, 1, 1);
  add(3, 1, 0);
  add(3, 0, 1);  // right, but not taken: not counted at all
  add(7, 1, 1);
  control::examDuration = {1, 0, 0, 0};
  records::computeStatistics();
  const records::Statistics& s = records::statistics;
  EXPECT_EQ(s.moduleAsked[3], 3);
  EXPECT_EQ(s.moduleCorrect[3], 2);
  // Two of three right is 66.67 percent, which has no exact binary form and so needs a tolerance;
  // 100 and 75 do not.
  EXPECT_NEAR(s.modulePercent[3], 200.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(s.modulePercent[7], 100.0);
  // A module without questions has 0 percent, not the result of a division by zero.
  EXPECT_DOUBLE_EQ(s.modulePercent[4], 0.0);
  EXPECT_TRUE(s.modulesTaken.has(3) && s.modulesTaken.has(7));
  EXPECT_FALSE(s.modulesTaken.has(4));
  EXPECT_EQ(s.totalAsked, 4);
  EXPECT_EQ(s.totalCorrect, 3);
  EXPECT_DOUBLE_EQ(s.totalPercent, 75.0);
  // One hour over four questions.
  const formats::TimeRecord& average = records::examTimers.averageTime;
  EXPECT_EQ(average.hours, 0);
  EXPECT_EQ(average.minutes, 15);
  EXPECT_EQ(average.seconds, 0);
  EXPECT_EQ(average.hundredths, 0);
}

TEST_F(StatisticsCompute, ModuleZeroIsCountedButNotTotalledAndModulesAbove44AreIgnored) {
  add(0, 1, 1);
  add(45, 1, 1);
  add(255, 1, 1);
  add(44, 1, 0);
  records::computeStatistics();
  const records::Statistics& s = records::statistics;
  EXPECT_EQ(s.moduleAsked[0], 1);
  EXPECT_EQ(s.moduleAsked[44], 1);
  // The questions of modules 0, 45 and 255 are all marked right, so one that slipped into the
  // totals would raise both this count and the next.
  EXPECT_EQ(s.totalAsked, 1);
  EXPECT_EQ(s.totalCorrect, 0);
  EXPECT_FALSE(s.modulesTaken.has(0));
  EXPECT_FALSE(s.modulesTaken.has(45));
}

TEST_F(StatisticsCompute, NothingTakenGivesZerosAndARecomputationForgetsTheLast) {
  add(5, 1, 1);
  records::computeStatistics();
  ASSERT_EQ(records::statistics.totalAsked, 1);
  // The question stays in the table but no longer counts as taken, so the second run has to take
  // back what the first one stored.
  control::questionTable[0].examTaken = 0;
  // Half an hour on the record makes sure that the average of zero comes from having no questions,
  // not from having no time.
  control::examDuration = {0, 30, 0, 0};
  records::computeStatistics();
  const records::Statistics& s = records::statistics;
  EXPECT_EQ(s.moduleAsked[5], 0);
  EXPECT_FALSE(s.modulesTaken.has(5));
  EXPECT_EQ(s.totalAsked, 0);
  EXPECT_DOUBLE_EQ(s.totalPercent, 0.0);
  EXPECT_EQ(records::examTimers.averageTime.minutes, 0);
}

TEST_F(StatisticsCompute, ACountBeyondTheTableIsHeldToIt) {
  // Every entry is marked as taken, so the total equals the number of entries visited.
  for (int p = 0; p < control::kMaxQuestions; ++p) add(1, 1, 0);
  // Set by hand to a count far past the array; the computation must stop at the last entry instead
  // of reading on.
  control::questionCount = 32000;
  records::computeStatistics();
  EXPECT_EQ(records::statistics.totalAsked, control::kMaxQuestions);
}

}  // namespace
