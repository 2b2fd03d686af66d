// The question list's command loop: the lines around the list, one key at a
// time, and the dispatch of every key of the list.
#include "control/question_list.h"

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/menu_buffers.h"
#include "control/question_list_commands.h"
#include "control/question_list_screen.h"
#include "control/question_list_texts.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "control/study_references.h"
#include "help/help.h"
#include "menus/menu.h"
#include "questions/question_file.h"
#include "questions/question_loop.h"
#include "records/exam_timing.h"
#include "records/statistics.h"
#include "records/status_save.h"
#include "winlib/window_stack.h"

namespace control {
namespace {

using console::KeyCode;

// With nothing on the page only these keys do anything.
bool worksOnEmptyPage(KeyCode key) {
  // These keys need no question under the highlight: they leave the list, switch the view, change
  // what is included or open help. The letters are compared exactly, so lower-case b and v do not
  // pass.
  return key == console::kKeyEsc || key == console::kKeySpace || key == 'B' || key == 'V' ||
         key == console::kKeyF1 || key == console::kKeyF9;
}

// The prompt and instruction lines are put up again before every key, because commands write their
// own messages over them or clear them.
KeyCode readListKey() {
  showKeyPromptLine();
  console::showMessage(list_texts::kInstructions);
  winlib::select_window(console::messageWindow);
  questions::showExamIndicator(list_texts::kExamIndicatorRow);
  console::setCursorShape(console::cursorHidden);
  KeyCode key = console::readKey();
  // The menu's choice comes back as a key code, so dispatch treats a menu pick and a typed key
  // alike.
  if (key == '/') key = menus::runMenu(qtMenuItems, qtMenuText);
  return key;
}

void openQuestionScreen() {
  winlib::select_window(console::messageWindow);
  winlib::select_window(questionWindow);
  // Both values are reset on each entry, so the question loop does not start with what an earlier
  // visit left in them.
  shownNumber = 0;
  rationaleLetter = 'E';
  questions::questionLoop();
  showList(currentIndex);
}

// In EXAM mode the exam time is brought up to date first, and the status is saved only after that.
void leaveList() {
  if (examMode == 1) records::accumulateExamTime(records::examTimers, examDuration);
  records::saveStatus();
}

void statistics() {
  // Figures are computed here only while an exam runs; otherwise the display is opened without a
  // new computation.
  if (examMode == 1) {
    records::accumulateExamTime(records::examTimers, examDuration);
    records::computeStatistics();
  }
  records::showStatistics();
  // Drops keys typed ahead, which the list would otherwise carry out as commands.
  console::flushKeys();
}

void help() {
  questions::closeQuestionFile();
  help::showHelp(list_texts::kHelpPrompt, list_texts::kHelpMode);
  winlib::select_window(highlightWindow);
}

void print() {
  console::showMessage(list_texts::kPrinterPrompt);
  // Waits for the user to get the printer ready. The key itself is not looked at, so Esc starts
  // the printing too.
  console::readKey();
  console::clearMessage();
  printStudyReferences();
  redrawAt(currentIndex);
}

// Acts on one key; false once the list is to be left.
bool dispatch(KeyCode key) {
  // Case matters here and must not be folded: V switches the view while v reverses the order. A
  // letter listed in one case only, such as L, gets the refusal tone in the other.
  switch (key) {
    case 'L': clearCommand(); break;
    case ' ':
    case 'V': switchViewCommand(); break;
    case 'B':
    case console::kKeyF9: includeCommand(); break;
    case console::kKeyLeft: moveHighlight(-rowsPerColumn); break;
    case console::kKeyRight: moveHighlight(rowsPerColumn); break;
    case '-':
    case console::kKeyUp: moveHighlight(-1); break;
    case '+':
    case console::kKeyDown: moveHighlight(1); break;
    // Home and End ask for a move by the whole question count and rely on moveHighlight to stop at
    // the ends. With 50 questions and the highlight at 20, Home asks for -50.
    case console::kKeyHome: moveHighlight(-questionCount); break;
    case console::kKeyEnd: moveHighlight(questionCount); break;
    case console::kKeyPgUp: moveHighlight(-kPageSlots); break;
    case console::kKeyPgDn: moveHighlight(kPageSlots); break;
    case 'T':
    case 't': timedToTopCommand(); break;
    case 'E':
    case 'e': examTakenToTopCommand(); break;
    case 'F':
    case 'f': freshToTopCommand(); break;
    case 'X':
    case 'x': byResultCommand(); break;
    case 'C':
    case 'v': reverseCommand(); break;
    case 'R':
    case 'r': groupCommand(); break;
    case 'Q':
    case 'q': sortByNumberCommand(); break;
    case 'K':
    case console::kKeyF5: markCurrentCommand(); break;
    case 'M':
    case 'm': markedToTopCommand(); break;
    case console::kKeyF2: examModeCommand(ExamRequest::kToggle); break;
    case 'Y': examModeCommand(ExamRequest::kEnd); break;
    case 'N': examModeCommand(ExamRequest::kStart); break;
    case 'S': shuffleCommand(ShuffleRequest::kShuffle); break;
    case 'U': shuffleCommand(ShuffleRequest::kRestore); break;
    case console::kKeyF4: shuffleCommand(ShuffleRequest::kToggle); break;
    case 'P':
    case console::kKeyF8: print(); break;
    case console::kKeyEnter: openQuestionScreen(); break;
    // The one case that ends the loop; the status is saved before false is returned.
    case console::kKeyEsc: leaveList(); return false;
    case console::kKeyF10:
    case 'A': statistics(); break;
    case console::kKeyF1:
    case '?':
    case 'H':
    case 'h': help(); break;
    // No key means no action, and without this case it would sound the refusal tone.
    case console::kKeyNone: break;
    default: console::playTone(console::kToneRefusal); break;
  }
  return true;
}

}  // namespace

void runQuestionList() {
  // The stored number is turned into a position first, and the search for an included question
  // starts there, so the list opens at the current question or at an included one found from it.
  showList(firstIncludedFrom(findByNumber(currentNumber)));
  bool listed = true;
  while (listed) {
    const KeyCode key = readListKey();
    if (pageEmpty == 1) {
      // Other keys are dropped without a tone, and the loop prompts again.
      if (!worksOnEmptyPage(key)) continue;
      // Gives the command a defined position to start from, since an empty page has no highlighted
      // question.
      currentIndex = 1;
    }
    listed = dispatch(key);
  }
  console::clearMessage();
}

}  // namespace control
