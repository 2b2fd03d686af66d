// Clearing the results of the included questions.
#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "platform/clock.h"
#include "records/exam_timing.h"
#include "records/status_save.h"

namespace records {

// Works on the question table in memory only; the results in the status file on disk stay until a
// status save runs.
void clearResults() {
  if (control::examMode == 1) {
    console::showMessage("You must exit EXAM mode before clearing!!!");
    console::playTone(console::kToneRefusal);
    pc::delayMs(1000);
    return;
  }
  // Question numbers start at 1, and the second bound keeps p within kMaxQuestions whatever
  // questionCount holds.
  for (int p = 1; p <= control::questionCount && p <= control::kMaxQuestions; ++p) {
    formats::QuestionRecord& q = control::question(p);
    if (!control::isIncluded(q)) continue;
    q.correct = 0;
    q.examTaken = 0;
    q.timeSpent = zeroTime;
    q.answer = 'E';
    q.mark = ' ';
  }
}

}  // namespace records
