// Time records and the exam timers: reading the clock and date, arithmetic on
// durations in whole hundredths of a second, their text forms, and the
// operations that charge question time and accumulate EXAM-mode time.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "formats/status_file.h"

namespace records {

using formats::TimeRecord;

inline constexpr TimeRecord zeroTime{0, 0, 0, 0};
inline constexpr TimeRecord minimumQuestionTime{0, 0, 0, 10};

// Relation codes of compareTimes, applied as a-relation-b.
enum TimeRelation : int {
  kTimeEqual = 0,
  kTimeNotEqual = 1,
  kTimeGreaterOrEqual = 2,
  kTimeGreater = 3,
  kTimeLess = 4,
  kTimeLessOrEqual = 5,
};

// The time of day from the DOS clock: 0..23, 0..59, 0..59, 0..99.
void readClock(TimeRecord& t);

// ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths. The fields are
// whole numbers, so wholeHundredths is the same value held exactly.
double toHundredths(const TimeRecord& t);
int64_t wholeHundredths(const TimeRecord& t);

// Splits x hundredths into fields truncated toward zero (negative values give
// negative fields; hours are not reduced modulo 24). Only the fraction below a
// whole hundredth is rounded, halves away from zero, so 199.7 gives 0:0:1 and
// 100 hundredths and 500 gives exactly 5 s. Hours beyond the 16-bit range are
// held at +-32767; a value that is not finite gives zeroTime.
void fromHundredths(double x, TimeRecord& t);

// end minus start. When start.hours > end.hours the interval crossed midnight
// once and 24 hours are added to end; otherwise a start after the end gives a
// negative duration (10:20 - 10:50 is -30 minutes).
void elapsedTime(const TimeRecord& end, const TimeRecord& start, TimeRecord& t);

// a plus b; no wrap at 24 hours.
void addTimes(const TimeRecord& a, const TimeRecord& b, TimeRecord& t);

// t divided by n, exactly, rounded as fromHundredths rounds; zeroTime when n is 0.
void divideTime(const TimeRecord& t, int16_t n, TimeRecord& r);

// Compares the two values in hundredths under a relation code; false for an
// unknown code.
bool compareTimes(const TimeRecord& a, int relation, const TimeRecord& b);

// "hh:mm:ss.cc": every field right-aligned in two characters padded with a
// blank; hours take more digits when they need them, the other fields are cut
// to their first two characters; at most 15 characters. zeroTime is " 0: 0: 0. 0".
std::string durationText(const TimeRecord& t);

// Today's date as "mm/dd/yy", each part right-aligned in two characters padded
// with a blank (" 5/ 7/91").
std::string dateText();
// The same text for a given date.
std::string dateTextOf(int year, int month, int day);

// The exam timers other than examDuration (which belongs to the run state).
// None of them is saved.
struct ExamTimers {
  TimeRecord examCheckpoint;      // clock reading from which EXAM time is next accumulated
  TimeRecord questionShownAt;     // when the question or its rationale was last drawn
  TimeRecord questionAnsweredAt;  // the last key handled in the question loop
  TimeRecord questionElapsed;     // time charged to the current question for that key
  TimeRecord averageTime;         // average per question taken; set by the statistics
};

// The single instance used by the program.
extern ExamTimers examTimers;

// questionShownAt := now. Each time the question or its rationale is shown.
void markQuestionShown(ExamTimers& timers);

// Charges the question at table position currentIndex (1-based; table[p - 1]
// is position p) for the time since it was shown, at least
// minimumQuestionTime. questionShownAt stays. Returns false, charging nothing,
// when currentIndex is outside 1..questionCount or the table.
bool chargeQuestionTime(ExamTimers& timers, std::span<formats::QuestionRecord> table, int questionCount,
                        int currentIndex);

// examDuration += now - examCheckpoint; examCheckpoint := now. Only while
// examMode is 1.
void accumulateExamTime(ExamTimers& timers, TimeRecord& examDuration);

// examTaken := 0 for positions 1..questionCount (held to the table's size),
// whatever the filters.
void clearExamTaken(std::span<formats::QuestionRecord> table, int questionCount);

// EXAM mode entered afresh: examMode 1, examDuration zero, every examTaken
// cleared, examCheckpoint := now.
void startFreshExam(ExamTimers& timers, uint8_t& examMode, TimeRecord& examDuration,
                    std::span<formats::QuestionRecord> table, int questionCount);

// EXAM mode entered to resume the previous effort: examMode 1 and
// examCheckpoint := now; examDuration and the examTaken flags stay.
void resumeExam(ExamTimers& timers, uint8_t& examMode);

// A set loaded with examMode 1: examCheckpoint := now, so time while the
// program was not running is not counted.
void restartExamClock(ExamTimers& timers);

}  // namespace records
