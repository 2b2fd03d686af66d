// Time record arithmetic, text forms and the exam timers on the headless clock.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/headless.h"
#include "records/exam_timing.h"

namespace {

using formats::QuestionRecord;
using formats::TimeRecord;
using namespace records;

// Checks the arithmetic on time records, their text forms and the exam timers that build on them.
// T makes a record and show turns one into text, so expectFields compares the four fields as they
// are stored and a failure prints both sides. The pure functions run through tables of cases. The
// clock tests set the headless clock, mark a starting moment, let time pass and charge it to a
// question or to the exam. A record may hold 100 hundredths or negative fields, and many cases
// turn on that difference between value and fields.
TimeRecord T(int h, int m, int s, int c) {
  return TimeRecord{int16_t(h), int16_t(m), int16_t(s), int16_t(c)};
}

// Writes the plain numbers with separators. durationText would not do here, because it cuts a
// field of 100 to 10 and would hide the very difference the tests look for.
std::string show(const TimeRecord& t) {
  return std::to_string(t.hours) + "/" + std::to_string(t.minutes) + "/" + std::to_string(t.seconds) + "/" +
         std::to_string(t.hundredths);
}

// Field by field, so a record of 1 s 100 hundredths differs from 2 s.
void expectFields(const TimeRecord& got, const TimeRecord& want) { EXPECT_EQ(show(got), show(want)); }

// A day is added when the end hour is below the start hour: 0:10 after 23:50 is 24:10 less 23:50,
// or 20 minutes. Within the same hour nothing is added, so 10:20 after 10:50 stays at minus 30
// minutes.
TEST(ExamTimingArithmetic, ElapsedTimeAppliesTheMidnightRuleOnHoursOnly) {
  struct Case { TimeRecord end, start, want; const char* what; };
  const Case cases[] = {
      {T(0, 10, 0, 0), T(23, 50, 0, 0), T(0, 20, 0, 0), "crosses midnight"},
      {T(10, 20, 0, 0), T(10, 50, 0, 0), T(0, -30, 0, 0), "same hour, earlier end: negative"},
      {T(10, 0, 0, 5), T(9, 59, 59, 95), T(0, 0, 0, 10), "borrow across every field"},
      {T(12, 0, 5, 0), T(12, 0, 0, 0), T(0, 0, 5, 0), "5 s stays 5 s"},
      {T(9, 0, 0, 0), T(9, 0, 0, 0), T(0, 0, 0, 0), "no time"},
      {T(0, 0, 0, 0), T(23, 59, 59, 99), T(0, 0, 0, 1), "one hundredth over midnight"},
      {T(9, 0, 0, 0), T(9, 0, 1, 50), T(0, 0, -1, -50), "clock set back: negative fields"},
  };
  for (const Case& c : cases) {
    TimeRecord got;
    elapsedTime(c.end, c.start, got);
    // The comparison fails inside a helper, at the same line for each case; the trace tells which
    // case it was.
    SCOPED_TRACE(c.what);
    expectFields(got, c.want);
  }
}

// Sums are durations, not clock times, so 20 h and 5 h make 25 h. Carries run through the fields:
// 59:59.95 and 0.10 make exactly 1:00:00.05. A negative operand borrows, so 1 h less 30 minutes is
// 30 minutes.
TEST(ExamTimingArithmetic, AddTimesDoesNotWrap) {
  struct Case { TimeRecord a, b, want; };
  const Case cases[] = {
      {T(20, 0, 0, 0), T(5, 0, 0, 0), T(25, 0, 0, 0)},
      {T(0, 59, 59, 95), T(0, 0, 0, 10), T(1, 0, 0, 5)},
      {T(0, 0, 4, 90), T(0, 0, 0, 10), T(0, 0, 5, 0)},
      {T(1, 0, 0, 0), T(0, -30, 0, 0), T(0, 30, 0, 0)},
      {T(0, 0, 1, 100), T(0, 0, 0, 0), T(0, 0, 2, 0)},  // a held 100 is still its right value
  };
  for (const Case& c : cases) {
    TimeRecord got;
    addTimes(c.a, c.b, got);
    expectFields(got, c.want);
  }
  // The result may be one of the operands.
  TimeRecord acc = T(0, 0, 0, 95);
  // 95 and 10 hundredths make 105, which is 1 s 5. Writing the result before both operands have
  // been read would spoil the sum.
  addTimes(acc, T(0, 0, 0, 10), acc);
  expectFields(acc, T(0, 0, 1, 5));
}

// Whole hours, minutes and seconds are cut off, and only the rest is rounded, with no carry
// afterwards: 199 / 2 is 99.5, which gives a field of 100 and not 1 s. A divisor of 0 gives the
// zero record, and signs follow the quotient, so 1 minute by -2 is -30 s.
TEST(ExamTimingArithmetic, DivideTimeRoundsOnlyTheFraction) {
  struct Case { TimeRecord t; int n; TimeRecord want; };
  const Case cases[] = {
      {T(1, 0, 0, 0), 3, T(0, 20, 0, 0)},
      {T(7, 3, 2, 1), 0, T(0, 0, 0, 0)},
      {T(0, 0, 10, 0), 2, T(0, 0, 5, 0)},
      {T(0, 0, 0, 1), 2, T(0, 0, 0, 1)},       // 0.5 rounds away from zero
      {T(0, 0, 0, 1), 3, T(0, 0, 0, 0)},       // 0.33 rounds down
      {T(0, 0, 0, 199), 2, T(0, 0, 0, 100)},   // 99.5 hundredths: the field holds 100
      {T(0, 0, 1, 99), 1, T(0, 0, 1, 99)},
      {T(0, 0, -1, 0), 3, T(0, 0, 0, -33)},
      {T(0, 0, 0, -1), 2, T(0, 0, 0, -1)},
      {T(0, 1, 0, 0), -2, T(0, 0, -30, 0)},
  };
  for (const Case& c : cases) {
    TimeRecord got;
    divideTime(c.t, int16_t(c.n), got);
    SCOPED_TRACE(show(c.t) + " / " + std::to_string(c.n));
    expectFields(got, c.want);
  }
}

// The larger fields are cut off before the hundredths are rounded. 199.7 leaves 1 s and 99.7,
// which rounds to a held 100, while 199.4 leaves 99.4 and gives 99. Values too large for the
// record stop at 32767 hours with the other fields zero, as 1e30 shows.
TEST(ExamTimingArithmetic, FromHundredthsSplitsExactly) {
  struct Case { double x; TimeRecord want; };
  const Case cases[] = {
      {500, T(0, 0, 5, 0)},
      {199.7, T(0, 0, 1, 100)},
      {199.4, T(0, 0, 1, 99)},
      {-180000, T(0, -30, 0, 0)},
      {-0.7, T(0, 0, 0, -1)},
      {360000.0 * 100, T(100, 0, 0, 0)},
      {0.1 * 3 * 100, T(0, 0, 0, 30)},   // 30.000000000000004
      {8.0 * 360000 + 2999.5, T(8, 0, 29, 100)},
      {1e30, T(32767, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    TimeRecord got;
    fromHundredths(c.x, got);
    SCOPED_TRACE(c.x);
    expectFields(got, c.want);
  }
  // Every whole number of hundredths up to two hours comes back as itself.
  for (int x = 0; x <= 720000; ++x) {
    TimeRecord t;
    fromHundredths(x, t);
    // A whole number leaves nothing to round, so a held 100 must not occur here. ASSERT ends the
    // test at the first failure, where EXPECT could report hundreds of thousands.
    ASSERT_TRUE(t.hundredths >= 0 && t.hundredths <= 99 && t.seconds <= 59 && t.minutes <= 59) << x;
    // Comparing doubles exactly is sound here, since whole numbers of this size are represented
    // exactly.
    ASSERT_EQ(toHundredths(t), double(x)) << x;
  }
}

// Comparison goes by total value, so 1 s 100 equals 2 s 0, which expectFields would tell apart.
TEST(ExamTimingArithmetic, CompareTimesByValue) {
  const TimeRecord held = T(0, 0, 1, 100), two = T(0, 0, 2, 0), one = T(0, 0, 1, 0);
  EXPECT_TRUE(compareTimes(held, kTimeEqual, two));
  EXPECT_FALSE(compareTimes(held, kTimeNotEqual, two));
  // The three flags are the answers for 1 s against 2 s, 2 s against itself and 2 s against 1 s.
  // The numbers 6 and -1 name no relation and hold for no pair, not even for equal times.
  struct Case { int relation; bool less, same, greater; };
  const Case cases[] = {
      {kTimeEqual, false, true, false},        {kTimeNotEqual, true, false, true},
      {kTimeGreaterOrEqual, false, true, true}, {kTimeGreater, false, false, true},
      {kTimeLess, true, false, false},         {kTimeLessOrEqual, true, true, false},
      {6, false, false, false},                {-1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    EXPECT_EQ(compareTimes(one, c.relation, two), c.less);
    EXPECT_EQ(compareTimes(two, c.relation, two), c.same);
    EXPECT_EQ(compareTimes(two, c.relation, one), c.greater);
  }
  // A negative duration sorts below zero; here the hours are equal and the sign sits in the
  // minutes.
  EXPECT_TRUE(compareTimes(T(0, -30, 0, 0), kTimeLess, zeroTime));
}

// Fields are padded to two characters. Minutes, seconds and hundredths are also cut to two, so -30
// shows as -3, but hours keep all their digits.
TEST(ExamTimingText, DurationTextIsPaddedWithBlanks) {
  struct Case { TimeRecord t; const char* want; };
  const Case cases[] = {
      {T(0, 0, 0, 0), " 0: 0: 0. 0"},
      {T(100, 0, 0, 0), "100: 0: 0. 0"},
      {T(1, 5, 3, 7), " 1: 5: 3. 7"},
      {T(12, 34, 56, 78), "12:34:56.78"},
      {T(0, 0, 1, 100), " 0: 0: 1.10"},     // a held 100 is cut to two characters
      {T(0, -30, 0, 0), " 0:-3: 0. 0"},
      {T(-32767, -59, -59, -99), "-32767:-5:-5.-9"},
  };
  for (const Case& c : cases) {
    const std::string text = durationText(c.t);
    EXPECT_EQ(text, c.want);
    // The last case reaches this limit: six characters of hours, three fields of two and three
    // separators make 15.
    EXPECT_LE(text.size(), 15u);
  }
  // The pieces callers take by position.
  const std::string text = durationText(T(1, 5, 3, 77));
  // These positions hold while the hours take two characters. Eight characters from the start end
  // with the seconds; from position 3, five give minutes and seconds, and seven add the tenths.
  EXPECT_EQ(text.substr(0, 8), " 1: 5: 3");
  EXPECT_EQ(text.substr(3, 5), " 5: 3");
  EXPECT_EQ(text.substr(3, 7), " 5: 3.7");
}

// The year is cut to its last two digits and padded with a blank like the others, so 2000 shows as
// a blank and a 0.
TEST(ExamTimingText, DateTextIsMonthDayYear) {
  struct Case { int y, m, d; const char* want; };
  const Case cases[] = {
      {1991, 5, 7, " 5/ 7/91"},
      {1992, 12, 21, "12/21/92"},
      {2000, 1, 1, " 1/ 1/ 0"},
      {2026, 10, 3, "10/ 3/26"},
  };
  for (const Case& c : cases) EXPECT_EQ(dateTextOf(c.y, c.m, c.d), c.want);
}

class ExamTimingClock : public ::testing::Test {
 protected:
  void SetUp() override { pc::headless::start(); }
  // The date stays at 1 January 2000 whatever the time, so a test passes midnight simply by
  // setting an earlier hour.
  void at(int h, int m, int s, int c) { pc::headless::setClock({2000, 1, 1, 6}, {h, m, s, c}); }
};

TEST_F(ExamTimingClock, ReadsClockAndDate) {
  at(23, 59, 58, 7);
  TimeRecord t;
  readClock(t);
  expectFields(t, T(23, 59, 58, 7));
  EXPECT_EQ(dateText(), " 1/ 1/ 0");
}

// The charge is the time since the question was shown, raised to a tenth of a second if it is
// less. The position passed in counts from 1, so 2 means table[1].
TEST_F(ExamTimingClock, ChargeQuestionTimeCostsAtLeastATenth) {
  std::array<QuestionRecord, 3> table{};
  table[1].timeSpent = T(0, 0, 4, 95);
  ExamTimers timers;
  at(10, 0, 0, 0);
  markQuestionShown(timers);
  // 30 ms are 3 hundredths, which is below the minimum, so 10 are charged: 4.95 s becomes 5.05 s.
  pc::headless::advanceClock(30);
  ASSERT_TRUE(chargeQuestionTime(timers, table, 3, 2));
  expectFields(table[1].timeSpent, T(0, 0, 5, 5));
  expectFields(timers.questionElapsed, minimumQuestionTime);
  // questionShownAt stays: the next key is charged from the same start again.
  pc::headless::advanceClock(2000);
  // The clock is now 2.03 s past the moment the question was shown, and all of it is charged: 5.05
  // s becomes 7.08 s.
  ASSERT_TRUE(chargeQuestionTime(timers, table, 3, 2));
  expectFields(timers.questionElapsed, T(0, 0, 2, 3));
  expectFields(timers.questionShownAt, T(10, 0, 0, 0));
  expectFields(table[1].timeSpent, T(0, 0, 7, 8));
  expectFields(table[0].timeSpent, zeroTime);
  // A clock set back within the hour is charged the minimum, not a negative time.
  at(10, 30, 0, 0);
  markQuestionShown(timers);
  at(10, 10, 0, 0);
  // The hour is the same, so no day is added and the difference is minus 20 minutes. The minimum
  // replaces it, and 7.08 s becomes 7.18 s.
  ASSERT_TRUE(chargeQuestionTime(timers, table, 3, 2));
  expectFields(timers.questionElapsed, minimumQuestionTime);
  expectFields(table[1].timeSpent, T(0, 0, 7, 18));
}

// Valid positions run from 1 to the smaller of the count and the table size. With a count of 2,
// position 3 is refused although the table has three entries; with a count of 600 it is accepted
// and 4 is refused.
TEST_F(ExamTimingClock, ChargeQuestionTimeRefusesPositionsOutsideTheTable) {
  std::array<QuestionRecord, 3> table{};
  ExamTimers timers;
  at(10, 0, 0, 0);
  markQuestionShown(timers);
  for (int index : {0, -1, 3, 4}) EXPECT_FALSE(chargeQuestionTime(timers, table, 2, index)) << index;
  EXPECT_FALSE(chargeQuestionTime(timers, table, 600, 4));  // count beyond the table
  EXPECT_TRUE(chargeQuestionTime(timers, table, 600, 3));
  // A refused call must leave the table as it was. No time passes in this test, so the one
  // accepted call charges just the minimum.
  for (int p = 0; p < 2; ++p) expectFields(table[p].timeSpent, zeroTime);
  expectFields(table[2].timeSpent, minimumQuestionTime);
}

// Accumulating adds the time since the checkpoint and then moves the checkpoint to the present, so
// no stretch of exam time counts twice.
TEST_F(ExamTimingClock, ExamTimeAccumulatesFromTheCheckpoint) {
  std::array<QuestionRecord, 4> table{};
  // Set beforehand, so that a cleared flag can be told from one that was zero from the start.
  for (QuestionRecord& q : table) q.examTaken = 1;
  uint8_t examMode = 0;
  TimeRecord examDuration = T(3, 0, 0, 0);
  ExamTimers timers;
  at(23, 50, 0, 0);
  // Starts with mode 0, three hours on the record and a count of 3 in a table of 4, so that each
  // effect of a fresh start is visible.
  startFreshExam(timers, examMode, examDuration, table, 3);
  EXPECT_EQ(examMode, 1);
  expectFields(examDuration, zeroTime);
  EXPECT_EQ(table[0].examTaken + table[1].examTaken + table[2].examTaken, 0);
  EXPECT_EQ(table[3].examTaken, 1);  // behind questionCount: untouched
  at(0, 10, 0, 0);
  accumulateExamTime(timers, examDuration);
  expectFields(examDuration, T(0, 20, 0, 0));
  expectFields(timers.examCheckpoint, T(0, 10, 0, 0));
  pc::headless::advanceClock(5000);
  accumulateExamTime(timers, examDuration);
  expectFields(examDuration, T(0, 20, 5, 0));
  // Resuming restarts the clock and keeps the duration and the flags.
  examMode = 0;
  table[0].examTaken = 1;
  at(8, 0, 0, 0);
  // Moves the checkpoint to 8:00, so the hours since 0:10:05 are not counted. The minute that
  // follows takes 20:05 to 21:05.
  resumeExam(timers, examMode);
  EXPECT_EQ(examMode, 1);
  pc::headless::advanceClock(60000);
  accumulateExamTime(timers, examDuration);
  expectFields(examDuration, T(0, 21, 5, 0));
  EXPECT_EQ(table[0].examTaken, 1);
  // A set loaded in EXAM mode counts none of the time before loading.
  at(12, 0, 0, 0);
  // Moves the checkpoint to noon and touches no exam mode, so the time since 8:01 is dropped and
  // just the next second is added.
  restartExamClock(timers);
  pc::headless::advanceClock(1000);
  accumulateExamTime(timers, examDuration);
  expectFields(examDuration, T(0, 21, 6, 0));
}

// The count is held between 0 and the table size: -5 clears nothing, and 510 clears the two
// entries without going past them.
TEST(ExamTimingFlags, ClearExamTakenHoldsCountToTheTable) {
  std::array<QuestionRecord, 2> table{};
  table[0].examTaken = table[1].examTaken = 1;
  clearExamTaken(table, -5);
  EXPECT_EQ(table[0].examTaken, 1);
  clearExamTaken(table, 510);
  EXPECT_EQ(table[0].examTaken + table[1].examTaken, 0);
}

}  // namespace
