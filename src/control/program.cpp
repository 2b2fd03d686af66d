// The program: the backend, start-up, the set loop and the end.
#include "control/program.h"

#include "control/startup.h"
#include "platform/backend.h"
#include "platform/exit_chain.h"

namespace control {

int runProgram() {
  pc::startBackend();
  startUp();
  runSetLoop();
  pc::halt(0);
}

}  // namespace control
