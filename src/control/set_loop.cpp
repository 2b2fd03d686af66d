// The set loop: choose and load a set, run its list, release it.
#include "control/catalogue.h"
#include "control/question_list.h"
#include "control/run_state.h"
#include "control/startup.h"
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

void saveOnBreak() {
  if (setLoaded) records::saveStatusQuietly();
}

}  // namespace control
