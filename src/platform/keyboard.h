// The keyboard as DOS delivers it: an ordinary key is its character code, an
// extended key is 0 followed by its scan code.
#pragma once
#include <cstdint>

namespace pc {

// Scan codes of the extended keys the backends deliver.
namespace scan {
inline constexpr uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64,
                         kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
                         kEnd = 79, kDown = 80, kPgDn = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

// True when a key byte is waiting (DOS function 0Bh). Never blocks.
bool keyWaiting();

// Reads the next key byte without echo, waiting as long as it takes
// (DOS functions 07h and 08h). The screen is brought up to date first.
// A pending break (Ctrl-C, the terminal closed, SIGTERM) ends the program
// through the exit chain instead of returning.
uint8_t readConsoleChar();

// Called in the main flow, before the program ends on a break, so that the
// loaded set's status can be saved. The hook must not wait for keys.
using BreakHook = void (*)();
void setBreakHook(BreakHook hook);

}  // namespace pc
