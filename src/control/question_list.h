// The question list of the loaded set and its command loop.
#pragma once

namespace control {

// Runs the list for the loaded set, entered with currentIndex 1 and
// currentNumber the number at position 1; returns when the user leaves it
// with Esc, after the status has been saved.
void runQuestionList();

}  // namespace control
