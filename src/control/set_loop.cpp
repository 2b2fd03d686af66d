// The set loop: choose and load a set, run its list, release it.
#include "control/catalogue.h"
#include "control/question_list.h"
#include "control/run_state.h"
#include "control/startup.h"
#include "questions/question_loop.h"
#include "records/exam_timing.h"
#include "records/status_save.h"

namespace control {

bool setLoaded = false;

void runSetLoop() {
  bool quit = false;
  while (!quit) {
    if (chooseAndLoadSet()) {
      setLoaded = true;
      currentIndex = 1;
      currentNumber = question(1).number;
      runQuestionList();
      setLoaded = false;
      freeDictionary();
    } else {
      quit = true;
    }
  }
}

// A break ends the program from wherever it waits: the time of the question
// on the screen and of the exam so far are counted first, as leaving the
// screens would count them, so the saved status loses nothing.
void saveOnBreak() {
  if (!setLoaded) return;
  if (questions::questionLoopActive) {
    records::chargeQuestionTime(records::examTimers, questionTable, questionCount, currentIndex);
  }
  if (examMode == 1) records::accumulateExamTime(records::examTimers, examDuration);
  records::saveStatusQuietly();
}

}  // namespace control
