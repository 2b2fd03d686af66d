// The question screen's loop, the exam-mode switch and the EXAM indicator,
// shared by the question screen and the question list.
#pragma once

namespace questions {

// Runs the question screen for the question at currentIndex until the user
// leaves it; the question file is closed and the status saved on return.
void runQuestionLoop();

// Switches between STUDY/REVIEW and EXAM mode, asking fresh-or-resume when
// entering an exam. True when the mode changed, false when the user cancelled.
bool switchExamMode();

// Takes the EXAM indicator ("mode") off the screen and, in EXAM mode, puts it
// up at column 32 of the given screen row.
void showExamIndicator(int row);

// Discards the rationale window when one is on the screen; nothing otherwise.
void discardRationaleWindow();

// Closes the question file when it is open; nothing otherwise.
void closeQuestionFile();

}  // namespace questions
