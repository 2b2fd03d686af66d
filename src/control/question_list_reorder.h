// The reorderings of the question list that work on the table alone: the
// stable bring-to-top partitions, reverse and group. Each moves whole records
// within positions 1..questionCount; the screen is not touched.
#pragma once
#include <functional>

#include "control/run_state.h"

namespace control {

// Moves the records that fulfil the condition to the front, keeping the
// relative order inside both groups; returns how many were moved.
int bringToTop(const std::function<bool(const QuestionRecord&)>& condition);

// E: questions answered in an exam first.
void examTakenToTop();
// F: never attempted questions (no answer, no time) first.
void freshToTop();
// T: questions with time spent first, longest first among them.
void timedToTop();
// X: wrongly answered, then opened without an answer, then correctly
// answered, then the rest.
void orderByResult();
// M: questions with the mark first.
void markedToTop(char mark);
// C / v: the whole table in reverse order, excluded questions included.
void reverseOrder();
// R: grouped by module 1..44 (Module view) or by area 1..182 (AICPA view) in
// that order, each group in its relative order; the rest stays at the end.
void groupQuestions(bool byArea);

}  // namespace control
