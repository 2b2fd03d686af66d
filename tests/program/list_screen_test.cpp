// The question list on the screen: the row layout in both views and modes,
// the colours of questions taken in an exam, the end markers, the headings and
// the lines around the list.
#include "list_harness.h"

namespace {

using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;
using list_test::slotText;

formats::TimeRecord timeOf(int m, int s, int c) { return {0, int16_t(m), int16_t(s), int16_t(c)}; }

// Three AUD questions: answered right with time, answered wrong in an exam
// with an "@" mark and a short time, and a fresh one.
void prepare(const ListDisk& disk, uint8_t examMode, uint8_t aicpaView) {
  disk.editStatus([&](formats::StatusFile& s) {
    s.examMode = examMode;
    s.aicpaView = aicpaView;
    auto& q1 = s.questions[0];
    q1.answer = q1.key;
    q1.correct = 1;
    q1.timeSpent = timeOf(12, 34, 56);
    auto& q2 = s.questions[1];
    q2.answer = 'C';
    q2.correct = 0;
    q2.examTaken = 1;
    q2.mark = '@';
    q2.timeSpent = timeOf(0, 5, 7);
  });
}

ListDisk makeDisk() { return ListDisk("AUD", {Q{3, 8, 0, 'B'}, Q{2, 5, 0, 'A'}, Q{1, 1, 0, 'D'}}); }

// A row as laid out: marker, number (2-4), mark (6), answer (13) and sign
// (15), time (19-25), then the module code (31-34) or the area code (28-37).
std::string row(const std::string& marker, const std::string& number, char mark, const std::string& result,
                const std::string& time, const std::string& code, bool aicpa) {
  return marker + number + " " + mark + "   " + result + time +
         (aicpa ? "  " + code : "     " + code + "   ");
}

TEST(ListScreen, RowLayoutInBothViewsAndModes) {
  struct Case {
    uint8_t examMode, aicpaView;
    std::string result1, result2;
  } cases[] = {
      {0, 0, "   B √   ", "   C x   "},
      {1, 0, "   B     ", "   C     "},
      {0, 1, "   B √   ", "   C x   "},
      {1, 1, "   B     ", "   C     "},
  };
  const std::string none(9, ' '), noTime(7, ' ');
  for (const Case& c : cases) {
    ListDisk disk = makeDisk();
    prepare(disk, c.examMode, c.aicpaView);
    RunResult r = disk.run("@snap Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    const list_test::Screen& s = r.screens[0];
    const std::string tag = "exam " + std::to_string(c.examMode) + " view " + std::to_string(c.aicpaView);
    const bool aicpa = c.aicpaView;
    EXPECT_EQ(slotText(s, 1),
              row("►", "  1", ' ', c.result1, "12:34.5", aicpa ? "AUDIT EVID" : "EVID", aicpa))
        << tag;
    EXPECT_EQ(slotText(s, 2),
              row(" ", "  2", '@', c.result2, " 0:05.0", aicpa ? "CONSIDER  " : "IC  ", aicpa))
        << tag;
    EXPECT_EQ(slotText(s, 3), row("◄", "  3", ' ', none, noTime, aicpa ? "GENL STDS " : "RESP", aicpa))
        << tag;
    EXPECT_EQ(slotText(s, 4), std::string(37, ' ')) << tag;
    const std::string heading = c.aicpaView ? "AICPA " : "Module";
    EXPECT_EQ(s.text(33, 1, 6), heading) << tag;
    EXPECT_EQ(s.text(72, 1, 6), heading) << tag;
    // The line above the list names the current question's module or area.
    const std::string name = c.aicpaView ? "Audit Evidence" : "Evidence";
    EXPECT_EQ(s.text(41 - int(name.size() + 1) / 2, 23, int(name.size())), name) << tag;
    EXPECT_TRUE(s.row(25).find("to select a Q . . .") != std::string::npos) << tag;
  }
}

TEST(ListScreen, ExamTakenNumbersShowOnRed) {
  ListDisk disk = makeDisk();
  prepare(disk, 0, 0);
  // Row 2 (taken in an exam) normal, then highlighted; row 1 highlighted, then normal.
  RunResult r = disk.run("@snap Down @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  const int col = list_test::kLeftColumn, row1 = list_test::kListTopRow, row2 = row1 + 1;
  struct Cell {
    int screen, column, row, attr;
  } cells[] = {
      {0, col + 1, row1, 0x70}, {0, col + 10, row1, 0x70}, {0, col + 36, row1, 0x70},  // highlight bar
      {0, col, row1, 0x07},                                                            // marker: plain
      {0, col + 1, row2, 0x4F}, {0, col + 3, row2, 0x4F},  {0, col + 5, row2, 0x07},   // red number
      {1, col + 1, row2, 0x40}, {1, col + 12, row2, 0x70},                             // highlighted on red
      {1, col + 1, row1, 0x07}, {1, col + 10, row1, 0x07},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(r.screens[c.screen].attr(c.column, c.row) & 0x7F, c.attr)
        << "screen " << c.screen << " column " << c.column << " row " << c.row;
  }
}

TEST(ListScreen, EndMarkersFollowTablePositions) {
  // After a reversal the question now at position 1 carries the first marker.
  ListDisk disk = makeDisk();
  RunResult r = disk.run("C @snap Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  const list_test::Screen& s = r.screens[0];
  const int col = list_test::kLeftColumn, top = list_test::kListTopRow;
  EXPECT_EQ(s.text(col, top, 4), "►  3");
  EXPECT_EQ(s.text(col, top + 1, 4), "   2");
  EXPECT_EQ(s.text(col, top + 2, 4), "◄  1");
}

}  // namespace

namespace {

TEST(ListScreen, OtherScreensGiveTheListBackAsItWas) {
  struct Case {
    const char* keys;   // opens another screen and leaves it
    const char* shown;  // a text of that screen
  } cases[] = {
      {"Enter @snap Esc", "Your answer?"},
      {"F1 @snap Esc", ""},
      {"A @snap Space", ""},
      {"/ @snap Esc", ""},
  };
  for (const Case& c : cases) {
    ListDisk disk = makeDisk();
    prepare(disk, 0, 0);
    RunResult r = disk.run(std::string("Down ") + c.keys + " @snap Esc");
    ASSERT_EQ(r.screens.size(), 2u) << c.keys;
    if (*c.shown) {
      EXPECT_TRUE(r.screens[0].has(c.shown)) << c.keys;
    }
    EXPECT_NE(r.screens[0].cells, r.screens[1].cells) << c.keys;  // something else was shown
    const list_test::Screen& s = r.screens[1];
    EXPECT_EQ(list_test::highlightedSlot(s), 2) << c.keys;
    EXPECT_EQ(slotText(s, 1).substr(0, 3), "►") << c.keys;
    EXPECT_EQ(s.text(33, 1, 6), "Module") << c.keys;
    EXPECT_NE(s.row(25).find("to select a Q"), std::string::npos) << c.keys;
    EXPECT_TRUE(s.has("Internal Control")) << c.keys;  // the line above the list
    EXPECT_EQ(r.tonesAt(list_test::kRefusalHz), 0) << c.keys;
  }
}

}  // namespace
