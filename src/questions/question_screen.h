// The question screen: the current question drawn in the window "question"
// (heading with number and mark box, then the decoded lines of the question
// part), the line rule its lines and the rationale's lines are written by,
// and the references window.
#pragma once
#include <string>
#include <string_view>

namespace questions {

// False whenever the question screen is shown; set by the rationale screen.
extern bool rationaleShown;

// Shows the current question in "question", which is current afterwards.
// It is drawn (and its text decoded afresh, rationale blocks included) only
// when shownNumber differs from currentNumber; otherwise the window is just
// brought forward. A question whose text cannot be decoded is drawn with its
// heading only, sounds the refusal tone and shows unreadableMessage().
void showQuestion();

// True when the question drawn last was decoded whole.
bool questionReadable();

// The message line's text for the question that cannot be read.
std::string unreadableMessage();

// Writes one decoded line (at most 78 characters) at the cursor of the
// current window and ends the line. A line holding the highlight switch
// (character 2) starts with a blank and is written character by character,
// each switch toggling the highlight state and the window's foreground (15
// on, 7 off), at most 76 characters shown; any other line is markup written
// from column 2.
void writeTextLine(std::string_view line);

// Highlight state off: at the start of every drawing of a question or rationale.
void resetHighlight();

// The mark box text of the heading for a mark character ('@' is doubled, so
// every printable mark shows as itself).
std::string markBox(char mark);

// Fills the references window for the current question: its module in Module
// view, its outline area and sub-topic in AICPA view. The references window
// is current afterwards.
void showReferences();

}  // namespace questions
