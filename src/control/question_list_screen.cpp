// Drawing the question list: rows, pages, the highlight and the lines around
// the list.
#include "control/question_list_screen.h"

#include <algorithm>
#include <cstdio>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/content_tables.h"
#include "control/question_list_texts.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "ordering/inclusion.h"
#include "questions/question_loop.h"
#include "records/exam_timing.h"
#include "winlib/text_output.h"
#include "winlib/window_stack.h"

namespace control {

// Builds the list a page at a time from the question table and keeps slotQuestion as the map from
// screen slot to table position. A full redraw goes from redrawAt to drawPage, which empties the
// map and refills it through drawRow with included questions. moveHighlight looks both positions
// up in that map first, so a move within the page costs two rows. The drawing follows
// currentIndex, which must therefore be set before drawPage runs.
std::array<int16_t, kPageSlots + 1> slotQuestion{};
uint8_t pageEmpty = 1;
// Set by drawRow when it draws a highlighted row, so it follows the highlight from one column to
// the other.
winlib::WindowId highlightWindow = -1;

namespace {

// Character codes of the DOS set. 251 is negative where char is signed, which is why literal
// converts to uint8_t before printing.
constexpr char kFirstMarker = 16, kLastMarker = 17, kCheckMark = char(251);

// Capped so that loops over the table cannot pass question() a position beyond its end, which
// would stop the program.
int tableCount() { return std::min<int>(questionCount, kMaxQuestions); }

// One character as a markup escape, so that any byte (an "@" among them)
// shows as itself.
std::string literal(char c) {
  // Three digits give the escape a fixed length, so a digit following it is not read as part of
  // the code: "@" becomes "@064".
  char text[8];
  std::snprintf(text, sizeof text, "@%03u", unsigned(uint8_t(c)));
  return text;
}

std::string padded(const char* text, size_t width) {
  std::string s(text);
  // resize cuts as well as pads, so a long code cannot push the row out of its column.
  s.resize(width, ' ');
  return s;
}

// Characters 4..10 of hh:mm:ss.cc, that is mm:ss.c, with the blanks of the
// seconds and the tenths made zeros, so 2.5 seconds shows as " 0:02.5" and
// 7 seconds as " 0:07.0".
std::string shortTime(const TimeRecord& t) {
  std::string text = records::durationText(t);
  // At least 10 characters are needed for substr(3, 7) to yield all seven that the loop below
  // indexes.
  text.resize(std::max<size_t>(text.size(), 10), ' ');
  std::string s = text.substr(3, 7);
  // Indexes 3 to 6 are the seconds, the point and the tenths. A blank in front of the minutes
  // stays blank.
  for (size_t k = 3; k < 7; ++k) {
    if (s[k] == ' ') s[k] = '0';
  }
  return s;
}

winlib::WindowId columnOf(int slot) { return slot <= rowsPerColumn ? score1Window : score2Window; }
// Slot 20 gives 19 % 20 + 1 = row 20 on the left, slot 21 gives 20 % 20 + 1 = row 1 on the right.
int rowOf(int slot) { return (slot - 1) % rowsPerColumn + 1; }

}  // namespace

int firstIncludedFrom(int p) {
  if (p < 1) return 0;
  for (int i = p; i <= tableCount(); ++i) {
    if (isIncluded(question(i))) return i;
  }
  return 0;
}

int slotOf(int p) {
  // Empty slots hold 0, so without this test position 0 would be found in the first empty slot.
  if (p < 1) return 0;
  for (int s = 1; s <= kPageSlots; ++s) {
    if (slotQuestion[s] == p) return s;
  }
  return 0;
}

std::string listRowText(int p, bool highlighted) {
  const QuestionRecord& q = question(p);
  std::string text;
  // The markers belong to the ends of the whole table, not of the included questions, so a view
  // that leaves out position 1 shows no first marker. In a table of one question the first marker
  // wins.
  if (p == 1) {
    text += literal(kFirstMarker);
  } else if (p == questionCount) {
    text += literal(kLastMarker);
  } else {
    text += ' ';
  }
  char number[16];
  std::snprintf(number, sizeof number, "%3d", q.number);
  // The examTaken background covers the number alone; the second escape puts the rest of the row
  // back to the normal or highlighted colours.
  if (highlighted) {
    text += q.examTaken == 1 ? "@F00@B4" : "@F00@B7";
    text += number;
    text += "@F00@B7";
  } else {
    text += q.examTaken == 1 ? "@F15@B4" : "@F07@B0";
    text += number;
    text += "@F07@B0";
  }
  text += ' ' + literal(q.mark) + "   ";
  // 'E' stands for no answer. This branch and the ones below all fill nine cells, which keeps the
  // time column aligned.
  if (q.answer == 'E') {
    text += std::string(9, ' ');
  } else {
    text += "   " + literal(q.answer);
    // During an exam the letter is shown without its result.
    if (examMode == 1) {
      text += "     ";
    } else if (q.correct == 1) {
      text += ' ' + literal(kCheckMark) + "   ";
    } else {
      text += " x   ";
    }
  }
  text += records::wholeHundredths(q.timeSpent) > 0 ? shortTime(q.timeSpent) : std::string(7, ' ');
  if (aicpaView) {
    text += "  " + padded(areaCode(q.area), kOutlineCodeLength);
  } else {
    text += "     " + padded(moduleCodeOf(q.module), kModuleCodeLength) + "   ";
  }
  text += "@F07@B0";
  return text;
}

void drawRow(int p, int slot, bool highlighted) {
  pageEmpty = 0;
  slotQuestion[slot] = int16_t(p);
  winlib::select_window(columnOf(slot));
  winlib::win_goto(1, rowOf(slot));
  winlib::clear_eol();
  const std::string text = listRowText(p, highlighted);
  // Read after columnOf's window has been selected, so it names the column that holds this row.
  if (highlighted) highlightWindow = winlib::current_window();
  winlib::write_text(text);
  console::setCursorShape(console::cursorHidden);
}

void drawPage() {
  // Assumed empty until drawRow clears the flag, so a page without included questions leaves it at
  // 1.
  pageEmpty = 1;
  slotQuestion.fill(0);
  // Starting 20 included questions back puts the current one at the top of the right column when
  // enough precede it: with all included and currentIndex 50, positions 30..69 are drawn and 50
  // lands in slot 21. Near the start, position 5 simply lands in slot 5.
  const int first = std::max(ordering::stepIncluded(-rowsPerColumn), 1);
  int slot = 1;
  for (int p = first; p <= tableCount() && slot <= kPageSlots; ++p) {
    if (!isIncluded(question(p))) continue;
    drawRow(p, slot, p == currentIndex);
    ++slot;
  }
  // The last row drawn may have left the other column selected.
  winlib::select_window(highlightWindow);
}

void redrawAt(int p) {
  currentIndex = int16_t(p);
  winlib::select_window(score1Window);
  // drawPage writes just the rows it fills, so a shorter page would leave old rows standing below
  // it.
  winlib::clear_window();
  winlib::select_window(score2Window);
  winlib::clear_window();
  drawPage();
}

void moveHighlight(int n) {
  const int target = ordering::stepIncluded(int16_t(std::clamp(n, -32768, 32767)));
  const int targetSlot = slotOf(target), currentSlot = slotOf(currentIndex);
  if (targetSlot != 0 && currentSlot != 0) {
    // The old row is drawn plain before the new one is highlighted. This leaves the highlight's
    // column selected, and when the target equals the current question the highlighted version is
    // the one that stays.
    drawRow(currentIndex, currentSlot, false);
    currentIndex = int16_t(target);
    drawRow(target, targetSlot, true);
  } else {
    redrawAt(target);
  }
}

void writeListHeading(const char* aicpaText, const char* moduleText) {
  const char* heading = aicpaView ? aicpaText : moduleText;
  winlib::select_window(qtheadWindow);
  winlib::win_goto(list_texts::kHeadingColumnLeft, 1);
  winlib::write_text(heading);
  winlib::win_goto(list_texts::kHeadingColumnRight, 1);
  winlib::write_text(heading);
}

void showList(int p) {
  writeListHeading(list_texts::kHeadingAicpa, list_texts::kHeadingModule);
  winlib::fill_window(score1Window, ' ');
  winlib::fill_window(score2Window, ' ');
  winlib::select_window(console::messageWindow);
  questions::discardRationaleWindow();
  winlib::fill_window(refsWindow, ' ');
  winlib::hide_window(modeWindow);
  winlib::fill_window(questionWindow, ' ');
  redrawAt(p);
  console::flushKeys();
}

void showKeyPromptLine() {
  winlib::select_window(keyPromptWindow);
  winlib::set_background(7);
  winlib::clear_window();
  std::string text = "@F15";
  // currentIndex may be 0 for no question, and question(0) would end the program.
  if (currentIndex >= 1 && currentIndex <= tableCount()) {
    const QuestionRecord& q = question(currentIndex);
    if (aicpaView) {
      if (areaIncluded.has(q.area)) text += areaTitle(q.area);
    } else if (moduleIncluded.has(q.module)) {
      text += moduleNameOf(q.module);
    }
  }
  winlib::write_at(winlib::kCentred, 0, text);
}

}  // namespace control
