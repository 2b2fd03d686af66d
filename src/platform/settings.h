// The environment settings of the PC layer, read once.
#pragma once
#include <string>

namespace pc::settings {

// EXAMORA_DISPLAY: "mono" forces the monochrome adapter, "colour" (or
// "color") colour; otherwise colour unless the terminal has no colours.
enum class Display { kAuto, kColour, kMono };
Display display();

// EXAMORA_SOUND=off silences every tone (their timing is kept).
bool soundOn();

// EXAMORA_PRINTER: a file to append LPT1 output to, or "|command" to pipe each
// printout to a command. Empty: LPT1.PRN in the program directory.
std::string printer();

// EXAMORA_DRIVE_A, EXAMORA_DRIVE_B: the directories of floppy drives A: and B:.
std::string driveDirectory(char letter);

}  // namespace pc::settings
