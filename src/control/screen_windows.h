// The ids of the windows the program takes at start-up or creates for its
// screens; each is -1 until the window is taken. They live for the whole run.
// The message line and the prompt line are console::messageWindow and
// console::promptWindow (console/dialogue.h).
#pragma once
#include "winlib/window_table.h"

namespace control {

using winlib::WindowId;

// From the window library "cpa".
extern WindowId titleWindow;        // "title": the title screen during start-up
extern WindowId keyPromptWindow;    // "KeyPrompt"
extern WindowId modeWindow;         // "mode": the EXAM indicator
extern WindowId qtframeWindow;      // "qtframe": frame of the question list
extern WindowId qtheadWindow;       // "qthead": the line above the list
extern WindowId menuWindow;         // "menu": the menu bar
extern WindowId explanationWindow;  // "explanation": the menu item's description
extern WindowId questionWindow;     // "question": the question screen
extern WindowId statsWindow;        // "stats": the statistics screen
extern WindowId score1Window;       // "score1"
extern WindowId score2Window;       // "score2"
extern WindowId refsWindow;         // "refs" on colour, "refsMono" on monochrome

// From the help library "dariziv".
extern WindowId qsHelpWindow;    // "QShelp"
extern WindowId qtHelpWindow;    // "QThelp"
extern WindowId keyListQWindow;  // "KeyListQ"

// Created by the program.
extern WindowId diskPromptWindow;    // 80 x 3 at row 22, black: shown while data files are looked for
extern WindowId setBackgroundWindow;  // full screen, black: behind the set list
extern WindowId setListWindow;       // the question set list, created when first drawn

// Puts the disk-prompt area up for a look-up on the drives: makes it current
// and puts the hardware cursor at screen column 2, row 21.
void showDiskPromptArea();

}  // namespace control
