// The exit routine: runs once at every end of the program, restores the
// screen and reports how the program ended.
#pragma once
#include <string>

namespace control {

// The number users call about a fatal error.
inline constexpr const char* kSupportTelephone = "(800) 555-0142";

// Registers the exit routine in the exit chain, keeping the handler that was
// registered before so the chain goes on after it.
void installExitRoutine();

// The report for an exit code, line by line, as the routine writes it after
// the two empty lines; place is the failure's place (nullptr for a normal
// end). Pure, so the texts can be checked.
std::string exitReport(int code, const char* place);

}  // namespace control
