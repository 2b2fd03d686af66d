// Computing the statistics of the EXAM-mode effort from the question table.
#include "records/statistics.h"

#include <algorithm>

#include "control/run_state.h"
#include "records/exam_timing.h"

namespace records {

// Tallies the questions taken in the exam by module, then derives percentages, totals and the
// average time. computeStatistics builds the figures in a local copy and publishes them at the
// end, while the average goes straight to examTimers.
Statistics statistics;

void computeStatistics() {
  Statistics s;
  const int count = std::clamp<int>(control::questionCount, 0, control::kMaxQuestions);
  for (int p = 1; p <= count; ++p) {
    const control::QuestionRecord& q = control::questionTable[p - 1];
    if (q.examTaken == 0 || q.module > kStatisticsModules) continue;
    if (q.module >= 1) s.modulesTaken.add(q.module);
    ++s.moduleAsked[q.module];
    if (q.correct != 0) ++s.moduleCorrect[q.module];
  }
  // Starting at 1 keeps module 0 out of the totals and so out of the average's divisor.
  for (int m = 1; m <= kStatisticsModules; ++m) {
    s.totalAsked = int16_t(s.totalAsked + s.moduleAsked[m]);
    s.totalCorrect = int16_t(s.totalCorrect + s.moduleCorrect[m]);
    s.modulePercent[m] = s.moduleAsked[m] == 0 ? 0.0 : double(s.moduleCorrect[m]) * 100.0 / s.moduleAsked[m];
  }
  s.totalPercent = s.totalAsked == 0 ? 0.0 : double(s.totalCorrect) / s.totalAsked * 100.0;
  divideTime(control::examDuration, s.totalAsked, examTimers.averageTime);
  statistics = s;
}

}  // namespace records
