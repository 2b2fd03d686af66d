// The statistics screen from the question screen: module rows in two
// columns, totals, duration and average time, the room the screen has for
// many modules, and printing it.
#include <string>
#include <vector>

#include "control/content_tables.h"
#include "questions_harness.h"

namespace {

using qtest::Disk;
using qtest::RunResult;

// A set with one question per entry of modules, each with key A.
std::string setWithModules(const std::vector<int>& modules) {
  std::string s = "title: Statistics Set\nsection: AUD\ndictionary: STDICT\n";
  for (int m : modules) {
    s += "\nquestion\nmodule: " + std::to_string(m) + "\narea: 1\nsubtopic: none\nkey: A\nstem:\nQ" +
         std::to_string(m) + "?\n";
    for (char c : std::string("ABCD")) s += std::string("choice ") + c + ":\nx\n";
    for (char c : std::string("ABCD")) s += std::string("rationale ") + c + ":\ny\n";
    s += "end\n";
  }
  return s;
}

// Modules 1..n; every question taken, the first `correct` of them right.
struct Effort {
  int modules;
  int correct;
};
void takeAll(Disk& disk, const Effort& e, formats::TimeRecord duration = {}) {
  disk.editStatus([&](formats::StatusFile& s) {
    s.examDuration = duration;
    for (int p = 0; p < e.modules; ++p) {
      s.questions[size_t(p)].examTaken = 1;
      s.questions[size_t(p)].answer = p < e.correct ? 'A' : 'B';
      s.questions[size_t(p)].correct = p < e.correct ? 1 : 0;
    }
  });
}

std::vector<int> firstModules(int n) {
  std::vector<int> m;
  for (int i = 1; i <= n; ++i) m.push_back(i);
  return m;
}

// Row r of the stats window's interior (screen row r + 1, columns 2-78).
std::string interior(const RunResult& r, int screen, int row) { return r.row(screen, row + 1).substr(3, 77); }
// The text of interior columns from..to of a row.
std::string cols(const std::string& row, int from, int to) {
  return row.substr(size_t(from - 1), size_t(to - from + 1));
}

std::string code(int m) { return std::string(control::moduleCode[m]); }

TEST(QuestionsStatistics, OneModuleWithItsPercentAndTotals) {
  Disk disk(setWithModules({3, 3, 3, 20}));
  disk.editStatus([](formats::StatusFile& s) {
    for (int p = 0; p < 3; ++p) s.questions[size_t(p)].examTaken = 1;
    s.questions[0].correct = s.questions[1].correct = 1;
    s.questions[3].correct = 1;  // right, but not taken in the exam: not counted
    s.examDuration = {0, 4, 30, 0};
  });
  RunResult r = disk.run("Enter S @snap x @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(interior(r, 0, 1).find("Statistics of your LAST Exam Mode Effort"), std::string::npos);
  EXPECT_EQ(cols(interior(r, 0, 2), 2, 19), "Statistics Set    ");
  EXPECT_EQ(cols(interior(r, 0, 2), 64, 77), "Date:  1/ 5/26");
  EXPECT_EQ(interior(r, 0, 5), "   EVID       3         2    66.7%   |" + std::string(39, ' '));
  EXPECT_EQ(cols(interior(r, 0, 6), 1, 34), "         ---------  -------  ---- ");
  EXPECT_EQ(cols(interior(r, 0, 7), 1, 35), " TOTALS       3         2    66.7% ");
  // The labels end at column 43 on their last blank, where the figures start.
  EXPECT_EQ(cols(interior(r, 0, 21), 13, 64), "Duration of LAST Exam Session  0: 4:30 (hr:mins:sec)");
  EXPECT_EQ(cols(interior(r, 0, 22), 17, 61), "Average Time per Question     1:30 (mins:sec)");
  EXPECT_NE(r.row(0, 25).find("Press F10 to PRINT . . (any other key to continue)"), std::string::npos);
  // Any other key closes it: the question screen again.
  EXPECT_EQ(r.row(1, 2).substr(0, 13), " QUESTION : 1");
}

TEST(QuestionsStatistics, AllCorrectGives100PercentAndNothingTakenGivesZeros) {
  {
    Disk disk(setWithModules({5, 5}));
    takeAll(disk, {2, 2});
    RunResult r = disk.run("Enter S @snap x Esc Esc");
    EXPECT_EQ(cols(interior(r, 0, 5), 1, 38), "   AUDS       2         2   100.0%   |");
    EXPECT_EQ(cols(interior(r, 0, 7), 1, 34), " TOTALS       2         2   100.0%");
  }
  Disk disk(setWithModules({5}));
  RunResult r = disk.run("Enter S @snap x Esc Esc");
  EXPECT_EQ(cols(interior(r, 0, 5), 1, 34), "         ---------  -------  ---- ");
  EXPECT_EQ(cols(interior(r, 0, 6), 1, 34), " TOTALS       0         0     0.0%");
  EXPECT_EQ(cols(interior(r, 0, 22), 17, 61), "Average Time per Question     0: 0 (mins:sec)");
}

TEST(QuestionsStatistics, RowsFillTheLeftColumnThenTheRight) {
  struct Case {
    int modules;
    int totalsColumn;  // offset of the column holding the totals
    int totalsRow;
  } cases[] = {{13, 0, 19}, {14, 38, 7}, {27, 38, 20}};
  for (const Case& c : cases) {
    Disk disk(setWithModules(firstModules(c.modules)));
    takeAll(disk, {c.modules, 1}, {0, int16_t(c.modules), 0, 0});
    RunResult r = disk.run("Enter S @snap x Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u) << c.modules;
    for (int m = 1; m <= c.modules; ++m) {
      const int offset = m <= 13 ? 0 : 38;
      const int row = m <= 13 ? 4 + m : 4 + m - 13;
      const std::string line = interior(r, 0, row);
      EXPECT_EQ(cols(line, offset + 4, offset + 7), code(m)) << c.modules << " " << m << "\n" << r.text(0);
      EXPECT_EQ(cols(line, offset + 13, offset + 15), "  1");
      EXPECT_EQ(cols(line, offset + 29, offset + 34), m == 1 ? "100.0%" : "  0.0%");
      // The bar between the columns belongs to the left column's rows 5..17.
      EXPECT_EQ(cols(line, 38, 38), row <= 17 ? "|" : " ") << c.modules << " " << m;
    }
    const int o = c.totalsColumn;
    EXPECT_EQ(cols(interior(r, 0, c.totalsRow - 1), o + 10, o + 33), "---------  -------  ----") << c.modules;
    EXPECT_EQ(cols(interior(r, 0, c.totalsRow), o + 2, o + 15),
              "TOTALS  " + std::string(c.modules < 10 ? "     " : "    ") + std::to_string(c.modules))
        << c.modules << "\n" << r.text(0);
    // The duration lines stay where they are.
    EXPECT_EQ(cols(interior(r, 0, 21), 43, 50), " 0:" + std::to_string(c.modules) + ": 0") << c.modules;
    EXPECT_NE(interior(r, 0, 22).find("Average Time per Question     1: 0 (mins:sec)"), std::string::npos)
        << interior(r, 0, 22);
  }
}

TEST(QuestionsStatistics, MoreThan27ModulesSumTheRestInTheLastRow) {
  Disk disk(setWithModules(firstModules(30)));
  takeAll(disk, {30, 28});
  RunResult r = disk.run("Enter S @snap x Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  // 13 rows left, 13 right (modules 14..26), then one row for modules 27..30.
  EXPECT_EQ(cols(interior(r, 0, 17), 42, 45), code(26)) << r.text(0);
  EXPECT_EQ(cols(interior(r, 0, 18), 39, 76), "  OTHER       4         2    50.0%    ");
  EXPECT_EQ(cols(interior(r, 0, 19), 48, 71), "---------  -------  ----");
  EXPECT_EQ(cols(interior(r, 0, 20), 40, 72), "TOTALS      30        28    93.3%");
  EXPECT_NE(interior(r, 0, 21).find("Duration of LAST Exam Session"), std::string::npos);
}

TEST(QuestionsStatistics, F10PrintsTheScreenAfterSavingTheStatus) {
  Disk disk(setWithModules({3, 3}));
  takeAll(disk, {2, 1});
  const std::string printer = disk.path("printer.txt").string();
  // F10, then Esc at the printer message still prints; the script ends
  // before the question screen is left, so only the print saved the answer.
  RunResult r = disk.run("Enter C S F10 @snap Esc", {"EXAMORA_PRINTER=" + printer});
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_NE(r.row(0, 25).find("Make sure Printer is CONNECTED and turned ON!!  Press any Key to print."),
            std::string::npos) << r.text(0);
  const std::string printed = qtest::readBytes(printer);
  EXPECT_NE(printed.find("                  Statistics of your LAST Exam Mode Effort\r\n"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\r\n   EVID       2         1    50.0%   |\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\r\n TOTALS       2         1    50.0%\r\n"), std::string::npos);
  EXPECT_EQ(printed.find("  \r\n"), std::string::npos);  // trailing blanks dropped
  EXPECT_EQ(disk.question(1).answer, 'C');

  // Any other key prints nothing.
  Disk other(setWithModules({3}));
  other.run("Enter S x Esc Esc", {"EXAMORA_PRINTER=" + other.path("printer.txt").string()});
  EXPECT_FALSE(qtest::fs::exists(other.path("printer.txt")));
}

TEST(QuestionsStatistics, InExamModeTheFiguresAreRecomputedWithTheCurrentLabels) {
  Disk disk(setWithModules({3, 3}));
  disk.editStatus([](formats::StatusFile& s) { s.examMode = 1; });
  RunResult r = disk.run("Enter A @wait=60000 F10 @snap x Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_NE(interior(r, 0, 1).find("Statistics of your CURRENT Exam Mode Effort"), std::string::npos);
  EXPECT_EQ(cols(interior(r, 0, 5), 1, 38), "   EVID       1         1   100.0%   |") << r.text(0);
  EXPECT_NE(interior(r, 0, 21).find("Duration of CURRENT Exam Session  0: 1: 0"), std::string::npos)
      << interior(r, 0, 21);
}

}  // namespace
