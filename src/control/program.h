// The program as a whole: start-up, the set loop and the end.
#pragma once

namespace control {

// Runs the program; every end goes through the exit routine, so this does
// not return.
[[noreturn]] int runProgram();

}  // namespace control
