// Printing the study references for the wrongly answered questions on LPT1.
#pragma once
#include <string>

#include "control/run_state.h"

namespace control {

// The six heading lines of the printout, each ending in CR LF.
std::string studyReferenceHeading();

// A question counts as wrong when it has an answer and it is not correct.
bool answeredWrongly(const QuestionRecord& q);

// The two lines printed for a question, each ending in CR LF: its number and
// module, then its outline area and sub-topic (sub-topic 0 repeats the area).
std::string studyReferenceLines(const QuestionRecord& q);

// Saves the status, then prints the heading and two lines per wrongly
// answered question of the whole table, inclusion aside, in table order; a
// key pressed stops it after the current question and is discarded. A
// printer failure ends the program with the printer's failure code.
void printStudyReferences();

}  // namespace control
