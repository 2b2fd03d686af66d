// Question set sources: reading, checking and laying out a set source (the
// format is described in docs/source-formats.md).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct SetOptions {
  int maxQuestionLines = 22;  // lines of the question part, 1..22
};

// One question as it will be stored: classification and laid-out lines
// (code page 437, ready for the screen).
struct SetQuestion {
  int sourceLine = 0;  // the line of its `question` keyword
  uint8_t module = 0;
  uint8_t area = 0;  // numbered across all sections
  uint8_t subtopic = 0;
  char key = 'A';
  std::vector<std::string> questionLines;                  // stem, blank line, choices
  std::array<std::vector<std::string>, 4> rationaleLines;  // A..D
};

struct SetSource {
  std::string title;  // code page 437, at most 60 characters
  std::string section;
  int sectionIndex = 0;
  std::string dictionary;  // base name of the .DIK file
  std::vector<SetQuestion> questions;
};

// Reads a whole set source. On failure returns false with error set to
// "fileName:line: message" and out left incomplete.
bool parseSetSource(std::string_view text, const std::string& fileName, const SetOptions& options,
                    SetSource& out, std::string& error);

// The text stored for a question: its lines separated by carriage returns and
// ended by '|', then the blocks A to D, each its letter, its lines and '|'.
std::string questionPlainText(const SetQuestion& question);

}  // namespace authoring
