// Laying out the text bodies of a question set source as display lines.
#pragma once
#include <string>
#include <vector>

namespace authoring {

// One line of a text body, already in code page 437, with its line number.
struct BodyLine {
  int number = 0;
  std::string text;
};

// How a body is laid out.
struct LayoutStyle {
  std::string firstPrefix;  // before the body's first line ("A. " for a choice)
  std::string restPrefix;   // before every later line ("   " under a choice's text)
  int width = 78;           // the most columns a line may show
};

// Joins a body's lines into paragraphs (a blank line starts a new one and
// stays as one empty line) and wraps them at blanks to style.width columns;
// a line starting with two blanks is kept as it is. *phrase* becomes the
// phrase between two highlight switches (character 2, no column); \* is an
// asterisk. A line with a switch shows at most 76 columns and no switch after
// its 76th, as the question screen writes such lines character by character
// after one blank. In other lines '@' is stored as "@@", because they are
// written as markup. Every line holds at most 78 characters.
// Fails with the offending line's number and a message for: an unclosed
// *emphasis*, a kept line too wide, an '@' on a line with emphasis.
bool layoutBody(const std::vector<BodyLine>& body, const LayoutStyle& style, std::vector<std::string>& lines,
                int& errorLine, std::string& error);

// The columns a stored line shows (switches take none, "@@" takes one).
int shownColumns(const std::string& line);

}  // namespace authoring
