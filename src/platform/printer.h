// The printer port LPT1: raw bytes, forwarded unchanged.
#pragma once
#include <cstddef>
#include <string_view>

namespace pc {

// Sends bytes to LPT1. The channel opens with the first byte of a printout.
// A failure to open or write ends the program with run-time failure 160
// (159 when the device is out of space).
void printerWrite(std::string_view bytes);

// Ends the current printout: the channel is closed, so a printout piped to a
// command is one job.
void printerEndJob();

}  // namespace pc
