// The steps of the question loop: the question with its answer prompt,
// marking, moving to another included question and recording an answer.
#pragma once
#include <cstdint>

namespace questions {

// Shows the question (drawn only when it changed), the EXAM indicator at row
// 1 and the answer prompt, and notes the time it was shown. The prompt shows
// the recorded answer, in EXAM mode only once the question was left in this
// exam; the message line shows the keys, or that the question cannot be read.
void showAnswerPrompt();

// Asks for a mark character (Enter gives lastMark, Esc changes nothing) and
// changes the heading's mark box in place.
void askMark();

// Sets the examTaken field of the question being left by the mode, then
// moves steps included questions from it (staying when there are none).
void moveQuestion(int steps);

// Records an answer letter A to D for the current question and whether it
// is the key.
void recordAnswer(char letter);

}  // namespace questions
