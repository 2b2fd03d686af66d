// The question loop: one key at a time, acted on by the key table of the
// mode, until the user leaves the question screen.
#include "questions/question_loop.h"

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/menu_buffers.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "help/help.h"
#include "menus/menu.h"
#include "questions/question_prompt.h"
#include "questions/question_screen.h"
#include "questions/question_texts.h"
#include "questions/rationale.h"
#include "records/exam_timing.h"
#include "records/statistics.h"
#include "records/status_save.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

using console::KeyCode;

constexpr KeyCode kCtrlR = 18;
constexpr KeyCode kCtrlW = 23;

bool inExam() { return control::examMode == 1; }

control::QuestionRecord& current() { return control::question(control::currentIndex); }

bool answered() { return control::answerLetters.has(uint8_t(current().answer)); }

// A question whose text could not be read takes no answer and has no
// rationale: the refusal tone and the reason again.
bool refuseUnreadable() {
  if (questionReadable()) return false;
  console::playTone(console::kToneRefusal);
  console::showMessage(unreadableMessage());
  return true;
}

// From the rationale back to the question, which is still drawn underneath.
void backToQuestion() {
  winlib::select_window(console::messageWindow);
  discardRationaleWindow();
  winlib::hide_window(control::refsWindow);
  showAnswerPrompt();
}

void move(int steps) {
  moveQuestion(steps);
  showAnswerPrompt();
}

// An answer key: recorded in both modes; judged at once in STUDY/REVIEW mode,
// silently followed by the next question in EXAM mode.
void answer(char letter) {
  if (refuseUnreadable()) return;
  recordAnswer(letter);
  if (inExam()) {
    move(1);
  } else {
    showVerdict();
  }
}

char letterAfter(char key) { return key >= 'A' && key < 'D' ? char(key + 1) : 'A'; }

void statistics() {
  if (inExam()) {
    records::accumulateExamTime(records::examTimers, control::examDuration);
    records::computeStatistics();
  }
  records::showStatistics();
  showAnswerPrompt();
}

// The exam-mode switch from the question screen: true when the mode changed
// and the loop is to end.
bool switchMode() {
  if (switchExamMode()) {
    showExamIndicator(texts::kExamIndicatorRow);
    return true;
  }
  showAnswerPrompt();
  return false;
}

void help() {
  if (rationaleShown) {
    winlib::select_window(console::messageWindow);
    discardRationaleWindow();
    winlib::hide_window(control::refsWindow);
  }
  closeQuestionFile();
  help::showHelp(texts::kHelpPrompt, texts::kHelpMode);
  showAnswerPrompt();
}

void space() {
  if (inExam()) return;
  if (rationaleShown) {
    backToQuestion();
  } else if (answered() && !refuseUnreadable()) {
    showVerdict();
  } else {
    showAnswerPrompt();
  }
}

void enter() {
  if (inExam()) {
    move(1);
  } else if (answered() && !refuseUnreadable()) {
    showRationale();
  } else {
    showAnswerPrompt();
  }
}

// Acts on one key; true once the loop is to be left.
bool dispatch(KeyCode key) {
  switch (key) {
    case ' ': space(); break;
    case console::kKeyEsc:
      if (inExam() || !rationaleShown) return true;
      backToQuestion();
      break;
    case '-': case 'P': case console::kKeyUp: move(-1); break;
    case '+': case 'N': case console::kKeyDown: move(1); break;
    case console::kKeyHome: move(-control::questionCount); break;
    case console::kKeyEnd: move(control::questionCount); break;
    case console::kKeyEnter: enter(); break;
    case 'A': case 'B': case 'C': case 'D': answer(char(key)); break;
    case 'a': case 'b': case 'c': case 'd': answer(char(key - 'a' + 'A')); break;
    case kCtrlR: answer(current().key); break;
    case kCtrlW: answer(letterAfter(current().key)); break;
    case console::kKeyF5: case 'K': askMark(); showAnswerPrompt(); break;
    case console::kKeyF10: case 'S': statistics(); break;
    case console::kKeyF2:
      if (inExam() && current().answer == 'E') current().examTaken = 0;
      return switchMode();
    case 'E':
      if (inExam()) {
        showAnswerPrompt();
        break;
      }
      return switchMode();
    case 'V':
      if (!inExam()) {
        showAnswerPrompt();
        break;
      }
      return switchMode();
    case console::kKeyF1: case '?': case 'H': help(); break;
    case console::kKeyNone: break;
    default: console::playTone(console::kToneRefusal); break;
  }
  return false;
}

}  // namespace

bool questionLoopActive = false;

void questionLoop() {
  if (control::currentIndex < 1 || control::currentIndex > control::questionCount) return;
  questionLoopActive = true;
  control::currentNumber = current().number;
  const int position = control::findByNumber(control::currentNumber);
  if (position >= 1) control::currentIndex = int16_t(position);
  showAnswerPrompt();
  bool leave = false;
  while (!leave) {
    winlib::drain_keys();
    console::setCursorShape(console::cursorHidden);
    control::questionKey = console::readKey();
    if (control::questionKey == '/') {
      control::questionKey = menus::runMenu(control::qsMenuItems, control::qsMenuText);
    }
    records::chargeQuestionTime(records::examTimers, control::questionTable, control::questionCount,
                                control::currentIndex);
    leave = dispatch(control::questionKey);
  }
  questionLoopActive = false;
  winlib::select_window(console::messageWindow);
  winlib::hide_window(control::explanationWindow);
  closeQuestionFile();
  records::saveStatus();
}

}  // namespace questions
