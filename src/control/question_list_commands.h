// The commands of the question list that reorder, mark, filter, clear and
// switch modes. Each is entered with the list on the screen and returns with
// the list redrawn.
#pragma once
#include <functional>

namespace control {

// Runs a table reordering between the busy indicator's two halves: the
// current question's number is noted, the indicator put up, the reordering
// run, the indicator taken down with the click.
void withBusyIndicator(const std::function<void()>& reorder);

// T, E, F, X, C / v, R, Q: reorder and redraw as each command does. X does
// nothing at all in EXAM mode.
void timedToTopCommand();
void examTakenToTopCommand();
void freshToTopCommand();
void byResultCommand();
void reverseCommand();
void groupCommand();
void sortByNumberCommand();

// M: asks for the mark character (Esc cancels), brings its questions to the top.
void markedToTopCommand();

// K / F5: asks for a mark for the current question (Esc: tone 2500, no
// change), redraws its row and moves down one included question.
void markCurrentCommand();

// S, U, F4: shuffle when `shuffled` is 0, restore otherwise; S forces the
// shuffle, U the restore.
enum class ShuffleRequest { kShuffle, kRestore, kToggle };
void shuffleCommand(ShuffleRequest request);

// L: clears the included questions' results (refused in EXAM mode).
void clearCommand();

// Space / V: Module view <-> AICPA view.
void switchViewCommand();

// B / F9: the module or area chooser of the current view.
void includeCommand();

// F2 toggles, N starts, Y ends the exam; the list is redrawn when the mode
// changed.
enum class ExamRequest { kToggle, kStart, kEnd };
void examModeCommand(ExamRequest request);

}  // namespace control
