// Program end: the exit-handler chain, run-time failures and the standard
// output the exit report goes to.
#pragma once
#include <string_view>

namespace pc {

// The chain: halt calls exitProc after setting it to nullptr, and repeats while
// a handler has put another one back (each handler restores the one it saved).
using ExitHandler = void (*)();
extern ExitHandler exitProc;

// The exit code the program ends with; handlers read it.
extern int exitCode;
// Where a run-time failure happened; nullptr for a normal end.
extern const char* errorPlace;

// Ends the program with the code: runs the exit chain exactly once, restores
// the terminal, sends the exit report and exits.
[[noreturn]] void halt(int code);

// Ends the program with a run-time failure: code and place are recorded for
// the "Runtime error N at X." line, then halt(code).
[[noreturn]] void runError(int code, const char* place);

// Writes to standard output. While the screen is owned by the terminal
// backend the text is kept and sent after the terminal has been restored.
void stdoutWrite(std::string_view text);

// For tests that run the program's code in-process: called instead of
// ending the process, after the chain has run. It must not return (throw).
using HaltInterceptor = void (*)(int code);
void setHaltInterceptor(HaltInterceptor interceptor);

}  // namespace pc
