// The window ids of the program's screens.
#include "control/screen_windows.h"

#include "winlib/winlib.h"

namespace control {

// Stores the window ids through which the screens reach their windows; they must be filled before
// a screen selects them, and showDiskPromptArea relies on diskPromptWindow in this way.
WindowId titleWindow = -1;
WindowId keyPromptWindow = -1;
WindowId modeWindow = -1;
WindowId qtframeWindow = -1;
WindowId qtheadWindow = -1;
WindowId menuWindow = -1;
WindowId explanationWindow = -1;
WindowId questionWindow = -1;
WindowId statsWindow = -1;
WindowId score1Window = -1;
WindowId score2Window = -1;
WindowId refsWindow = -1;
WindowId qsHelpWindow = -1;
WindowId qtHelpWindow = -1;
WindowId keyListQWindow = -1;
WindowId diskPromptWindow = -1;
WindowId setBackgroundWindow = -1;
WindowId setListWindow = -1;

// The area stays up until the caller hides it, which chooseAndLoadSet does once both data files
// are found.
void showDiskPromptArea() {
  winlib::select_window(diskPromptWindow);
  winlib::set_cursor(2, 21);
}

}  // namespace control
