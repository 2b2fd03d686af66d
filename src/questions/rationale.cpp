// The verdict and the rationale window.
#include "questions/rationale.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "console/dialogue.h"
#include "control/run_state.h"
#include "platform/clock.h"
#include "questions/question_file.h"
#include "questions/question_loop.h"
#include "questions/question_screen.h"
#include "questions/question_texts.h"
#include "records/exam_timing.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

// Tells whether the chosen answer was right and draws the rationale for its letter. showVerdict
// goes on to showRationale, which replaces any earlier rationale window, writes the heading and
// decoded lines and then brings the references forward. rationaleId carries the open window from
// one call to the next.
constexpr winlib::WindowId kNoWindow = -1;
winlib::WindowId rationaleId = kNoWindow;

constexpr int kWidth = 80;
constexpr int kLastRow = 24;
constexpr int kSingleLineBorder = 3;

}  // namespace

winlib::WindowId rationaleWindow() { return rationaleId; }

void discardRationaleWindow() {
  if (rationaleId == kNoWindow) return;
  winlib::discard_window(rationaleId);
  // Forgetting the id keeps a later call from discarding the same window twice.
  rationaleId = kNoWindow;
}

void showVerdict() {
  const control::QuestionRecord& q = control::question(control::currentIndex);
  if (!control::answerLetters.has(uint8_t(q.answer))) return;
  console::showMessage(q.correct == 1 ? texts::kCorrectVerdict : texts::kWrongVerdict);
  showRationale();
}

void showRationale() {
  records::markQuestionShown(records::examTimers);
  // Highlighting carries over from line to line, so a switch left on by an earlier drawing would
  // invert this one.
  resetHighlight();
  const control::QuestionRecord& q = control::question(control::currentIndex);
  control::rationaleLetter = q.answer;
  discardRationaleWindow();

  const formats::QuestionDecoder& text = decodedQuestion();
  const int lines = text.rationaleLineCount(control::rationaleLetter);
  const int height = lines + 3;
  // A block of 7 lines gives height 10 and top 15, which fills rows 15 to 24.
  const int top = std::max(1, kLastRow + 1 - height);
  winlib::new_window(kWidth, height, 1, top, kSingleLineBorder, 0, 7, 0, winlib::kModeNormal, rationaleId);

  char number[8];
  std::snprintf(number, sizeof number, "%3d", control::currentNumber);
  winlib::write_text(texts::kRationaleBefore + std::string(number) + texts::kRationaleAfter);
  winlib::writeln_at(winlib::kEndingAt, texts::kYourAnswerEndColumn,
                     texts::kYourAnswerBefore + std::string(1, q.answer) + texts::kYourAnswerAfter);
  for (int n = 1; n <= lines; ++n) writeTextLine(text.rationaleLine(control::rationaleLetter, n));

  showReferences();
  rationaleShown = true;
  // The pause leaves the verdict readable before the key hint replaces it.
  pc::delayMs(texts::kRationaleMessageDelayMs);
  console::showMessage(texts::kRationaleKeys);
}

}  // namespace questions
