// The exam-mode switch and the EXAM indicator.
#include <span>

#include "console/dialogue.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/clock.h"
#include "questions/question_loop.h"
#include "questions/question_texts.h"
#include "records/exam_timing.h"
#include "records/statistics.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

// Switches between study and exam mode and keeps the on-screen indicator in line with the mode.
// Entering an exam asks whether to start afresh or resume; leaving one closes its timing and shows
// the statistics. The question loop calls showExamIndicator after a successful switch, and the
// answer prompt calls it on each refresh.
console::KeyCode upcase(console::KeyCode c) { return c >= 'a' && c <= 'z' ? console::KeyCode(c - 32) : c; }

// Asks fresh or resume until F, R (Enter) or Esc.
console::KeyCode askFreshOrResume() {
  for (;;) {
    const console::KeyCode c = upcase(console::promptChar(texts::kFreshOrResume, 'R'));
    if (c == console::kKeyEsc || c == 'F' || c == 'R') return c;
  }
}

}  // namespace

bool switchExamMode() {
  winlib::select_window(console::messageWindow);
  if (control::examMode == 0) {
    const console::KeyCode c = askFreshOrResume();
    // Esc leaves before the timers or the mode are touched.
    if (c == console::kKeyEsc) return false;
    if (c == 'F') {
      records::startFreshExam(records::examTimers, control::examMode, control::examDuration,
                              control::questionTable, control::questionCount);
    } else {
      records::resumeExam(records::examTimers, control::examMode);
    }
    console::showMessage(texts::kNowExam);
  } else {
    // The time is added before the statistics are computed, and the mode is cleared only between
    // computing and showing them.
    records::accumulateExamTime(records::examTimers, control::examDuration);
    records::computeStatistics();
    control::examMode = 0;
    records::showStatistics();
    console::showMessage(texts::kNowStudy);
  }
  pc::delayMs(texts::kModeMessageMs);
  console::clearMessage();
  return true;
}

void showExamIndicator(int row) {
  // A current window cannot be taken off; the message line stands in.
  if (winlib::current_window() == control::modeWindow) winlib::select_window(console::messageWindow);
  // Hidden in both modes, so an indicator left from an exam also goes once examMode is no longer
  // 1.
  winlib::hide_window(control::modeWindow);
  if (control::examMode != 1) return;
  winlib::set_window(control::modeWindow, texts::kExamIndicatorColumn, row);
  winlib::clear_window();
  winlib::write_at(winlib::kCentred, 0, control::shuffled == 1 ? texts::kExamShuffled : texts::kExam);
}

}  // namespace questions
