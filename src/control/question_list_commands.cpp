// The question list's commands: reorderings under the busy indicator, marks,
// shuffle and restore, clearing, views, include/exclude and the exam switch.
#include "control/question_list_commands.h"

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/question_list_reorder.h"
#include "control/question_list_screen.h"
#include "control/question_list_texts.h"
#include "control/run_state.h"
#include "ordering/inclusion.h"
#include "ordering/shuffle.h"
#include "ordering/sorting.h"
#include "questions/question_loop.h"
#include "records/status_save.h"
#include "winlib/text_output.h"
#include "winlib/window_stack.h"

namespace control {
namespace {

// Carries out the list's commands, each changing the question table or a mode flag and then
// redrawing the list. Reorderings run inside withBusyIndicator, which notes the current question's
// number because its position loses its meaning once records move. Most then go to the first
// included question, while sorting by number returns to the noted one. The commands share
// currentIndex, currentNumber, lastMark and the view, exam and shuffle flags with the rest of the
// list.
constexpr char kBusySymbol[] = "@S1@232@S0";

// Positions count from 1, so this must hold before question(currentIndex) is read or written.
bool hasCurrent() { return currentIndex >= 1 && currentIndex <= questionCount; }

void redrawAtFirstIncluded() { redrawAt(firstIncludedFrom(1)); }

void reorderAtFirstIncluded(const std::function<void()>& reorder) {
  withBusyIndicator(reorder);
  redrawAtFirstIncluded();
}

}  // namespace

void withBusyIndicator(const std::function<void()>& reorder) {
  // Has to come before the reordering; afterwards currentIndex may stand on a different question.
  if (hasCurrent()) currentNumber = question(currentIndex).number;
  winlib::WindowId busy = -1;
  winlib::new_window(3, 3, 39, 10, 0, 0, 4, 7, winlib::kModeNormal, busy);
  winlib::win_goto(2, 2);
  winlib::write_text(kBusySymbol);
  winlib::select_window(console::messageWindow);
  reorder();
  if (busy != -1) winlib::discard_window(busy);  // -1: the window table was full
  console::playTone(console::kToneClick);
}

void timedToTopCommand() {
  withBusyIndicator(timedToTop);
  redrawAt(1);
}

void examTakenToTopCommand() { reorderAtFirstIncluded(examTakenToTop); }
void freshToTopCommand() { reorderAtFirstIncluded(freshToTop); }

void byResultCommand() {
  // Leaves without tone or redraw. Ordering by result during an exam would show by position which
  // answers are right.
  if (examMode == 1) return;
  reorderAtFirstIncluded(orderByResult);
}

void reverseCommand() { reorderAtFirstIncluded(reverseOrder); }

void groupCommand() {
  // The view decides the grouping: content areas in the AICPA view, textbook modules otherwise.
  const bool byArea = aicpaView != 0;
  reorderAtFirstIncluded([byArea] { groupQuestions(byArea); });
}

void sortByNumberCommand() {
  withBusyIndicator([] { ordering::sortQuestions(1, questionCount, ordering::kByNumber); });
  // The number stays with its question through the sort. If number 37 stood at position 5, the
  // highlight follows it to wherever 37 now stands.
  redrawAt(findByNumber(currentNumber));
}

void markedToTopCommand() {
  // The last mark used is offered as the default, and Esc leaves it unchanged.
  const console::KeyCode key =
      console::promptChar(list_texts::kMarkedToTopPrompt, console::KeyCode(lastMark));
  if (key == console::kKeyEsc) return;
  lastMark = char(key);
  const char mark = lastMark;
  reorderAtFirstIncluded([mark] { markedToTop(mark); });
}

void markCurrentCommand() {
  console::showMessage(list_texts::kMarkPrompt);
  console::KeyCode key = 0;
  do {
    // Waits for Esc or a printable character from 32 to 126, so function and arrow keys are passed
    // over and the cast to char below loses nothing.
    key = console::readKey();
  } while (key != console::kKeyEsc && (key < 32 || key > 126));
  console::clearMessage();
  winlib::select_window(highlightWindow);
  if (key == console::kKeyEsc) {
    console::playTone(console::kToneWriteFailed);
  } else if (hasCurrent()) {
    lastMark = char(key);
    question(currentIndex).mark = lastMark;
    const int slot = slotOf(currentIndex);
    // Slot 0 means there is no row to redraw; the mark is stored all the same.
    if (slot != 0) drawRow(currentIndex, slot, true);
    moveHighlight(1);
  }
  console::setCursorShape(console::cursorHidden);
}

void shuffleCommand(ShuffleRequest request) {
  // A forced request sets the flag to the opposite state and lets the toggle below do the work. S
  // on a set already shuffled therefore shuffles it again instead of restoring it.
  if (request == ShuffleRequest::kShuffle) shuffled = 0;
  if (request == ShuffleRequest::kRestore) shuffled = 1;
  if (shuffled == 0) {
    shuffled = 1;
    console::showMessage(list_texts::kShuffling);
    ordering::shuffleQuestions();
    // Another question may now stand at the same position, so its number is taken anew.
    if (hasCurrent()) currentNumber = question(currentIndex).number;
  } else {
    shuffled = 0;
    console::showMessage(list_texts::kRestoring);
    ordering::restoreOriginalOrder();
    currentIndex = 1;
    currentNumber = question(1).number;
  }
  redrawAtFirstIncluded();
  questions::showExamIndicator(list_texts::kExamIndicatorRow);
  console::playTone(console::kToneClick);
  // Keys pressed during the shuffle are dropped instead of being run as commands.
  console::flushKeys();
  console::clearMessage();
}

void clearCommand() {
  records::clearResults();
  redrawAt(currentIndex);
}

void switchViewCommand() {
  aicpaView = aicpaView ? 0 : 1;
  writeListHeading(list_texts::kSwitchedHeadingAicpa, list_texts::kSwitchedHeadingModule);
  redrawAt(currentIndex);
}

void includeCommand() {
  if (aicpaView) {
    ordering::chooseAreas();
  } else {
    ordering::chooseModules();
  }
  // The old position may just have been excluded, so the list restarts at the first included
  // question.
  redrawAtFirstIncluded();
}

void examModeCommand(ExamRequest request) {
  // switchExamMode only toggles, so these two checks give N and Y their direction: N stops here
  // unless the mode is 0, Y unless it is 1.
  if (request == ExamRequest::kStart && examMode != 0) return;
  if (request == ExamRequest::kEnd && examMode != 1) return;
  // Answer 'E' stands for no answer yet. When F2 is pressed in a running exam, an unanswered
  // current question loses its exam-taken flag.
  if (request == ExamRequest::kToggle && examMode == 1 && hasCurrent() &&
      question(currentIndex).answer == 'E') {
    question(currentIndex).examTaken = 0;
  }
  // When the mode did not change, the list is left as it stands.
  if (!questions::switchExamMode()) return;
  redrawAt(currentIndex);
  questions::showExamIndicator(list_texts::kExamIndicatorRow);
  console::clearMessage();
  console::playTone(console::kToneClick);
}

}  // namespace control
