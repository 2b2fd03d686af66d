// The loaded set's question file (<section>.QS) and the decoding of one
// question's text through the set's dictionary. The decoding itself is the
// shared decoder of formats/question_decoder.h; this file feeds it from the
// open question file.
#pragma once
#include <string>

#include "formats/question_decoder.h"

namespace questions {

// Opens the question file when it is not open yet: looks for it under the
// start drive, then on B:, C: and A:, and while it is on none of them asks for
// the set's disk on the message line until it is found (Esc ends the
// program). The window current before is current again afterwards. A file
// that is found but cannot be opened ends the program with its DOS code.
void openQuestionFile();

// Closes the question file when it is open; nothing otherwise. Called before
// help is opened and when the question loop ends.
void closeQuestionFile();

bool questionFileOpen();

// Positions the open question file at textRecord and starts decoding the
// question there. A textRecord outside the file (or negative) gives
// DecodeError::endOfFile; a failing read of the file ends the program with
// its DOS code, as every other failure of the file does.
formats::DecodeError startQuestionText(int textRecord);

// The next line of the question part, stored as questionLine(n) as well.
formats::DecodeError nextQuestionLine(std::string& line, bool& endedAtMarker);

// Reads the next rationale block into the lines of its letter.
formats::DecodeError readRationaleBlock();

// The question decoded last: its lines and rationale blocks.
const formats::QuestionDecoder& decodedQuestion();

}  // namespace questions
