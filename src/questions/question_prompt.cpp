// The answer prompt, marks, moves and answers of the question loop.
#include "questions/question_prompt.h"

#include <string>

#include "console/dialogue.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "ordering/inclusion.h"
#include "questions/question_loop.h"
#include "questions/question_screen.h"
#include "questions/question_texts.h"
#include "records/exam_timing.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

// Carries out the steps behind the question loop's keys on the record at currentIndex. Moving
// updates currentIndex and currentNumber together, and the next showAnswerPrompt redraws the
// question because its number differs from shownNumber. Answers and marks go straight into the
// record.
constexpr char kNotAnswered = 'E';

// The letter the prompt shows, as markup.
std::string promptLetter(const control::QuestionRecord& q) {
  // In an exam a letter stays hidden until moveQuestion has set examTaken, so an answer recorded
  // earlier does not show on the first visit.
  const bool show = control::examMode == 1 ? q.examTaken != 0 && q.answer != kNotAnswered
                                           : q.answer != kNotAnswered;
  if (!show) return texts::kNoAnswerShown;
  return q.answer == '@' ? "@@" : std::string(1, q.answer);
}

}  // namespace

void showAnswerPrompt() {
  // Drawing comes first: it may wait for a disk, which should precede the noted time, and it
  // settles what questionReadable returns below.
  showQuestion();
  showExamIndicator(texts::kExamIndicatorRow);
  records::markQuestionShown(records::examTimers);
  const control::QuestionRecord& q = control::question(control::currentIndex);
  winlib::select_window(console::promptWindow);
  winlib::clear_window();
  winlib::write_at(winlib::kCentred, 0, texts::kPromptBefore + promptLetter(q) + texts::kPromptAfter);
  console::showMessage(questionReadable() ? std::string(texts::kQuestionKeys) : unreadableMessage());
}

void askMark() {
  console::KeyCode c;
  do {
    // Repeats until Esc or a printable character from space to '~'; the last mark is offered as
    // the default.
    c = console::promptChar(texts::kMarkPrompt, console::KeyCode(control::lastMark));
  } while (c != console::kKeyEsc && (c < ' ' || c > '~'));
  if (c == console::kKeyEsc) return;
  control::lastMark = char(c);
  control::question(control::currentIndex).mark = char(c);
  winlib::select_window(control::questionWindow);
  winlib::win_goto(texts::kMarkColumn, texts::kHeadingRow);
  winlib::writeln_text(markBox(char(c)));
}

void moveQuestion(int steps) {
  // Must come before currentIndex changes, so that it lands on the question being left. In study
  // mode it clears the field.
  control::question(control::currentIndex).examTaken = control::examMode == 1 ? 1 : 0;
  const int target = ordering::stepIncluded(int16_t(steps));
  // A target outside 1 to questionCount leaves the index where it is.
  if (target >= 1 && target <= control::questionCount) control::currentIndex = int16_t(target);
  control::currentNumber = control::question(control::currentIndex).number;
}

// Leaves examTaken alone; in an exam the loop calls moveQuestion next, which sets it.
void recordAnswer(char letter) {
  control::QuestionRecord& q = control::question(control::currentIndex);
  q.answer = letter;
  q.correct = letter == q.key ? 1 : 0;
}

}  // namespace questions
