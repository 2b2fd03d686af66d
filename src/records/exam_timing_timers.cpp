// The clock and date readings and the exam timers that use them.
#include <algorithm>

#include "platform/clock.h"
#include "records/exam_timing.h"

namespace records {

// Reads the DOS clock into time records and charges elapsed time to a question or to the exam.
// markQuestionShown sets the start that chargeQuestionTime measures from. startFreshExam,
// resumeExam and restartExamClock set the checkpoint that accumulateExamTime measures from and
// then moves on.
ExamTimers examTimers;

void readClock(TimeRecord& t) {
  const pc::DosTime now = pc::getTime();
  t.hours = int16_t(now.hour);
  t.minutes = int16_t(now.minute);
  t.seconds = int16_t(now.second);
  t.hundredths = int16_t(now.hundredths);
}

std::string dateText() {
  const pc::DosDate today = pc::getDate();
  return dateTextOf(today.year, today.month, today.day);
}

void markQuestionShown(ExamTimers& timers) { readClock(timers.questionShownAt); }

bool chargeQuestionTime(ExamTimers& timers, std::span<formats::QuestionRecord> table, int questionCount,
                        int currentIndex) {
  const int count = std::min<int>(questionCount, int(table.size()));
  // Positions count from 1, so 0 is refused along with anything past the held count.
  if (currentIndex < 1 || currentIndex > count) return false;
  readClock(timers.questionAnsweredAt);
  elapsedTime(timers.questionAnsweredAt, timers.questionShownAt, timers.questionElapsed);
  // An answer after 4 hundredths is charged as 10, and so is a negative reading, which a clock set
  // back within the hour would give.
  if (compareTimes(timers.questionElapsed, kTimeLess, minimumQuestionTime)) {
    timers.questionElapsed = minimumQuestionTime;
  }
  TimeRecord& spent = table[currentIndex - 1].timeSpent;
  // addTimes reads both operands before it writes, so spent can be operand and result at once.
  addTimes(spent, timers.questionElapsed, spent);
  return true;
}

void accumulateExamTime(ExamTimers& timers, TimeRecord& examDuration) {
  TimeRecord now;
  readClock(now);
  TimeRecord d;
  elapsedTime(now, timers.examCheckpoint, d);
  addTimes(examDuration, d, examDuration);
  // Storing the reading already used for the sum means no time is lost or counted twice between
  // calls.
  timers.examCheckpoint = now;
}

void clearExamTaken(std::span<formats::QuestionRecord> table, int questionCount) {
  const int count = std::clamp<int>(questionCount, 0, int(table.size()));
  for (int p = 0; p < count; ++p) table[p].examTaken = 0;
}

void startFreshExam(ExamTimers& timers, uint8_t& examMode, TimeRecord& examDuration,
                    std::span<formats::QuestionRecord> table, int questionCount) {
  examMode = 1;
  examDuration = zeroTime;
  clearExamTaken(table, questionCount);
  readClock(timers.examCheckpoint);
}

void resumeExam(ExamTimers& timers, uint8_t& examMode) {
  examMode = 1;
  readClock(timers.examCheckpoint);
}

void restartExamClock(ExamTimers& timers) { readClock(timers.examCheckpoint); }

}  // namespace records
