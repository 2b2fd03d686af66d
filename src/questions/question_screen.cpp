// Drawing the current question and writing its lines.
#include "questions/question_screen.h"

#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "formats/question_decoder.h"
#include "questions/question_file.h"
#include "questions/question_loop.h"
#include "questions/question_texts.h"
#include "winlib/winlib.h"

namespace questions {

// Draws the question at currentIndex: heading first, then each text line as the decoder delivers
// it, then the rationale blocks are read for later use. The work is skipped while shownNumber
// equals currentNumber, so setting shownNumber to another value forces a redraw. The outcome is
// kept in readable, which the prompt and the answer keys consult until the next drawing.
bool rationaleShown = false;

namespace {

// Carries over from line to line, so a highlight may span several lines of one question.
bool highlightOn = false;
bool readable = true;

constexpr int kHighlightColour = 15;
constexpr int kPlainColour = 7;
constexpr int kMostShownInSwitchedLine = 76;

void writeHeading(const control::QuestionRecord& q) {
  winlib::win_goto(1, texts::kHeadingRow);
  winlib::write_text(texts::kHeadingBefore + std::to_string(control::currentNumber) + texts::kHeadingAfter);
  winlib::win_goto(texts::kMarkColumn, texts::kHeadingRow);
  winlib::writeln_text(markBox(q.mark));
}

// Decodes the question's text, showing each line of the question part as it
// comes; false when the text cannot be decoded.
bool drawQuestionText(const control::QuestionRecord& q) {
  // The file has to be open first, or startQuestionText returns notStarted.
  openQuestionFile();
  // A switch left on by the previous question would otherwise invert the switches of this one.
  resetHighlight();
  control::showDiskPromptArea();
  formats::DecodeError error = startQuestionText(q.textRecord);
  // Selected before the next two calls because the rationale window must not be current when it is
  // discarded; the text lines below are also written to this window.
  winlib::select_window(control::questionWindow);
  winlib::hide_window(control::diskPromptWindow);
  discardRationaleWindow();

  bool ended = false;
  while (error == formats::DecodeError::none && !ended) {
    std::string line;
    error = nextQuestionLine(line, ended);
    if (error == formats::DecodeError::none) writeTextLine(line);
  }
  // The blocks follow the question part in the decoder, so they are read only after it has ended.
  // An error in any of the four makes the whole question unreadable, even if its text was already
  // drawn.
  for (int block = 0; block < 4 && error == formats::DecodeError::none; ++block) error = readRationaleBlock();
  winlib::fill_window(control::refsWindow, ' ');
  return error == formats::DecodeError::none;
}

}  // namespace

std::string markBox(char mark) {
  std::string shown = mark == '@' ? "@@" : std::string(1, mark);
  return texts::kMarkBefore + shown + texts::kMarkAfter;
}

void showQuestion() {
  rationaleShown = false;
  winlib::select_window(control::questionWindow);
  // The window is already selected and rationaleShown cleared by now, so returning from a
  // rationale needs no drawing. The earlier value of readable still holds.
  if (control::shownNumber == control::currentNumber) return;
  winlib::clear_window();
  // Set before decoding, so a question that fails is not decoded again on every prompt.
  control::shownNumber = control::currentNumber;
  const control::QuestionRecord& q = control::question(control::currentIndex);
  writeHeading(q);
  readable = drawQuestionText(q);
  if (!readable) {
    // Nothing of a damaged text stays on the screen: the heading alone.
    winlib::clear_window();
    writeHeading(q);
    console::playTone(console::kToneRefusal);
    console::showMessage(unreadableMessage());
  }
}

bool questionReadable() { return readable; }

std::string unreadableMessage() {
  return texts::kUnreadableBefore + std::to_string(control::currentNumber) + texts::kUnreadableMiddle +
         control::sectionCode + texts::kUnreadableAfter;
}

void resetHighlight() { highlightOn = false; }

void writeTextLine(std::string_view line) {
  // A line without a switch is written in one piece, in whatever colour is in force.
  if (line.find(formats::kHighlightSwitch) == std::string_view::npos) {
    winlib::writeln_at(winlib::kFromColumn, 2, line);
    return;
  }
  winlib::write_text(" ");
  int shown = 0;
  for (char c : line) {
    if (shown >= kMostShownInSwitchedLine) break;
    // The switch is neither written nor counted towards the 76 characters. Starting with the
    // highlight off, "ab", a switch and "cd" show four characters, the last two in colour 15.
    if (c == formats::kHighlightSwitch) {
      highlightOn = !highlightOn;
      winlib::set_foreground(highlightOn ? kHighlightColour : kPlainColour);
    } else {
      winlib::write_text(std::string_view(&c, 1));
      ++shown;
    }
  }
  winlib::new_line();
}

}  // namespace questions
