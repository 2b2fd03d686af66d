// Internal state shared by the PC layer's pieces and its backends.
#pragma once

namespace pc::detail {

// The display adapter the machine has: monochrome when the settings or the
// terminal say so. Fixed when the backend starts.
bool machineMonochrome();
void setMachineMonochrome(bool mono);

// Brings the display up to date before the program waits.
void presentScreen();

}  // namespace pc::detail
