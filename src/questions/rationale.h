// The verdict on an answer and the rationale window for the chosen letter.
#pragma once
#include "winlib/window_table.h"

namespace questions {

// When the current question's answer is a letter A to D: the verdict on the
// message line (correct or wrong), then showRationale. Nothing otherwise.
void showVerdict();

// Opens the rationale window for the current question's answer letter: a
// single-line frame 80 wide, as high as the block's lines plus 3, ending at
// row 24 (from row 1 at most), with the heading, the block's lines and the
// references window in front; rationaleShown is set and, after half a
// second, the message line tells how to switch back.
void showRationale();

// The rationale window on the screen, or -1 when there is none.
winlib::WindowId rationaleWindow();

}  // namespace questions
