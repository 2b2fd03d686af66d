// Printing the study references: the heading, two lines per wrong answer,
// excluded questions too, a key stopping it, and the status saved first.
#include "list_harness.h"

namespace {

using list_test::ListDisk;
using list_test::Q;
using list_test::RunResult;

const std::string kHeading = "\r\n\r\n\r\n" + std::string(10, ' ') +
                             " *** STUDY REFERENCES FOR WRONGLY ANSWERED QUESTIONS ***\r\n" +
                             std::string(15, ' ') + std::string(47, '-') + std::string(4, ' ') + "\r\n\r\n";
const std::string kFirst =
    "  1.   MODULE  3: Evidence\r\n       [ Audit Evidence : Competence & Sufficiency of Evidence ]\r\n";
const std::string kThird =
    "  3.   MODULE  2: Internal Control\r\n"
    "       [ Internal control considerations : Internal control considerations ]\r\n";

// Question 1 (module 3, area 8, sub-topic 2) and question 3 (module 2, area
// 5, no sub-topic) wrong, question 2 right, question 4 not answered.
std::vector<Q> fourQuestions() {
  return {Q{3, 8, 2, 'B'}, Q{1, 1, 0, 'A'}, Q{2, 5, 0, 'C'}, Q{1, 2, 0, 'D'}};
}

void answer(const ListDisk& disk, bool excludeModule2) {
  disk.editStatus([&](formats::StatusFile& s) {
    s.questions[0].answer = 'A';
    s.questions[1].answer = 'A';
    s.questions[1].correct = 1;
    s.questions[2].answer = 'D';
    s.questions[2].examTaken = 1;
    if (excludeModule2) s.moduleIncluded.remove(2);
  });
}

TEST(ListPrint, TwoLinesPerWrongAnswerExcludedOnesToo) {
  ListDisk disk("AUD", fourQuestions());
  answer(disk, true);
  RunResult r = disk.run("P @snap Enter @snap Esc");
  EXPECT_EQ(r.printed, kHeading + kFirst + kThird);
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_NE(
      r.screens[0].row(25).find("Make sure Printer is CONNECTED and turned ON!!  Press any Key to print."),
      std::string::npos);
  // Afterwards the list is back with the same current question.
  EXPECT_EQ(list_test::highlightedSlot(r.screens[1]), 1);
  EXPECT_NE(r.screens[1].row(25).find("to select a Q"), std::string::npos);
}

TEST(ListPrint, NothingWrongPrintsTheHeadingOnly) {
  ListDisk disk("AUD", fourQuestions());
  RunResult r = disk.run("F8 Space Esc");
  EXPECT_EQ(r.printed, kHeading);
}

TEST(ListPrint, AKeyStopsAfterTheCurrentQuestionAndIsNotACommand) {
  ListDisk disk("AUD", fourQuestions());
  answer(disk, false);
  // "x" is waiting as printing starts; as a command it would bring the wrong
  // answers to the top with a click.
  RunResult r = disk.run("P Enter ^x Esc");
  EXPECT_EQ(r.printed, kHeading + kFirst);
  EXPECT_EQ(r.tonesAt(list_test::kClickHz), 0);
  const formats::StatusFile s = disk.status();
  for (int p = 0; p < 4; ++p) EXPECT_EQ(s.questions[p].originalNumber, p + 1);
}

TEST(ListPrint, StatusIsSavedBeforeAPrinterFailureEndsTheProgram) {
  ListDisk disk("AUD", fourQuestions());
  answer(disk, false);
  disk.printer = "no-such-directory/LPT1";
  RunResult r = disk.run("K # P Enter");
  EXPECT_EQ(r.exitCode, 160);
  EXPECT_NE(r.output.find("CPA-Examora is not able to print to your printer"), std::string::npos);
  EXPECT_EQ(disk.status().questions[0].mark, '#');
}

}  // namespace
