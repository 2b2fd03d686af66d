// Start-up in its fixed order, then the set loop.
#include "control/program.h"

#include "console/tones_display.h"
#include "control/exit_routine.h"
#include "platform/backend.h"
#include "platform/exit_chain.h"

namespace control {

int runProgram() {
  pc::startBackend();
  console::initDisplay();
  installExitRoutine();
  pc::halt(0);
}

}  // namespace control
