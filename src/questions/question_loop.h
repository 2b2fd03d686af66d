// The question screen's loop, the exam-mode switch and the EXAM indicator,
// shared by the question screen and the question list.
#pragma once

#include "questions/question_file.h"

namespace questions {

// Runs the question screen for the question at currentIndex until the user
// leaves it; the question file is closed and the status saved on return, with
// "message" current. The caller sets shownNumber to 0 first, so the question
// is drawn afresh. With currentIndex outside the loaded set it returns at once.
void questionLoop();

// True while questionLoop runs (the question screen is the user's screen).
extern bool questionLoopActive;

// Switches between STUDY/REVIEW and EXAM mode, asking fresh-or-resume when
// entering an exam; leaving one recomputes and shows the statistics. True
// when the mode changed, false when the user cancelled. "message" is current
// afterwards.
bool switchExamMode();

// Takes the EXAM indicator ("mode") off the screen and, in EXAM mode, puts it
// up at column 32 of the given screen row (1 on the question screen, 22 under
// the list), current.
void showExamIndicator(int row);

// Discards the rationale window when one is on the screen; nothing otherwise.
// The rationale window must not be current.
void discardRationaleWindow();

}  // namespace questions
