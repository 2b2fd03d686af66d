// The study list printout: a heading, then per wrong answer the question's
// module and its place in the content outline.
#include "control/study_references.h"

#include <algorithm>
#include <cstdio>

#include "console/dialogue.h"
#include "control/content_tables.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "records/status_save.h"

namespace control {
namespace {

// Prints the wrongly answered questions in list order as plain text lines ending in CR and LF.
// printStudyReferences saves the status, sends the heading, then tests and formats one record at a
// time until the table ends or a key is pressed.
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kTitle = " *** STUDY REFERENCES FOR WRONGLY ANSWERED QUESTIONS ***";
constexpr const char* kRule = "     -----------------------------------------------    ";
constexpr int kHeadingField = 66;
constexpr const char* kStopMessage = "@S1Press any key to stop Printing@S0";

std::string rightAligned(const std::string& text, size_t width) {
  // Text as wide as the field or wider is returned whole. The title has 56 characters, so a field
  // of 66 puts 10 blanks before it.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string studyReferenceHeading() {
  std::string s = std::string(kLineEnd) + kLineEnd + kLineEnd;
  s += rightAligned(kTitle, kHeadingField) + kLineEnd;
  s += rightAligned(kRule, kHeadingField) + kLineEnd;
  s += kLineEnd;
  return s;
}

// The test for 'E' keeps out unanswered questions, whose correct field may also be 0.
bool answeredWrongly(const QuestionRecord& q) { return q.answer != 'E' && q.correct == 0; }

std::string studyReferenceLines(const QuestionRecord& q) {
  char head[32];
  // Only the numbers go through the fixed buffer; the titles are appended to the string and may
  // have any length.
  std::snprintf(head, sizeof head, "%3d.   MODULE %2d: ", q.number, q.module);
  std::string s = head;
  s += moduleNameOf(q.module);
  s += kLineEnd;
  s += "       [ ";
  s += areaTitle(q.area);
  s += " : ";
  s += subtopicTitle(q.area, q.subtopic);
  s += " ]";
  s += kLineEnd;
  return s;
}

void printStudyReferences() {
  records::saveStatus();
  console::showMessage(kStopMessage);
  pc::printerWrite(studyReferenceHeading());
  const int count = std::min<int>(questionCount, kMaxQuestions);
  for (int i = 1; i <= count; ++i) {
    const QuestionRecord& q = question(i);
    if (answeredWrongly(q)) pc::printerWrite(studyReferenceLines(q));
    // Tested after a question's lines have been sent, so a stop falls between questions.
    if (pc::keyWaiting()) break;
  }
  pc::printerEndJob();
  // The stopping key has been seen but not read; dropping it here keeps it from being taken as a
  // list command.
  console::flushKeys();
}

}  // namespace control
