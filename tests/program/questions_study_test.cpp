// The question screen in STUDY/REVIEW mode: answers, verdicts and rationale,
// moves, marks, references in both views, the line rule and the menu.
#include <string>

#include "control/content_tables.h"
#include "questions_harness.h"

namespace {

using qtest::Disk;
using qtest::RunResult;

// Rows of the screen with the content windows: the question heading on row
// 2, its lines from row 3, the message line on 25.
constexpr int kHeadingRow = 2, kMessageRow = 25;

bool hasRationale(const RunResult& r, int screen) { return r.shows(screen, "RATIONALE :"); }
std::string heading(const RunResult& r, int screen) { return r.row(screen, kHeadingRow).substr(0, 16); }

TEST(QuestionsStudy, AnAnswerShowsItsRationaleAndSpaceSwitchesBackAndForth) {
  Disk disk;
  RunResult r = disk.run("Enter @snap A @snap Space @snap Space @snap Esc @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 6u) << r.output;
  EXPECT_EQ(heading(r, 0), " QUESTION : 1   ");
  EXPECT_NE(r.promptLine(0).find("Your answer? . .  \u2022  (A,B,C,D)"), std::string::npos);
  EXPECT_TRUE(r.shows(0, "Press \u2193+ Next Q . . . \u2191- Previous Q . . . / Menu . . . F1 Help"));

  // Block A has three lines: a window of 6 rows ending at row 24.
  for (int s : {1, 3}) {
    EXPECT_EQ(r.row(s, 19).substr(0, 3), "\u250c") << r.text(s);
    EXPECT_EQ(r.row(s, 20).substr(0, 20), "\u2502 RATIONALE :   1 ");
    EXPECT_NE(r.row(s, 20).find("Your Answer . . A  \u2502"), std::string::npos) << r.row(s, 20);
    EXPECT_NE(r.row(s, 21).find("\u2502 Outside evidence is the most reliable."), std::string::npos);
    EXPECT_NE(r.row(s, 23).find("\u2502 It comes from an independent source."), std::string::npos);
    EXPECT_EQ(r.row(s, 24).substr(0, 3), "\u2514");
    EXPECT_NE(r.row(s, 1).find("Harrowell & Quenby Reference"), std::string::npos);
    EXPECT_NE(r.row(s, 2).find(std::string("MODULE:  3 . . . \"") + control::moduleName[3] + "\""),
              std::string::npos) << r.row(s, 2);
    EXPECT_NE(r.row(s, kMessageRow).find("Press SPACE bar to switch back & forth between Rationales and the "
                                         "Question"),
              std::string::npos);
  }
  // Back on the question: no rationale, the answer on the prompt, nothing
  // of the references over the heading.
  EXPECT_FALSE(hasRationale(r, 2)) << r.text(2);
  EXPECT_EQ(heading(r, 2), " QUESTION : 1   ");
  EXPECT_NE(r.promptLine(2).find("Your answer? . .  A  (A,B,C,D)"), std::string::npos);
  EXPECT_TRUE(r.shows(5, "Question List")) << r.text(5);

  const formats::QuestionRecord q = disk.question(1);
  EXPECT_EQ(q.answer, 'A');
  EXPECT_EQ(q.correct, 1);
  EXPECT_EQ(q.examTaken, 0);
}

TEST(QuestionsStudy, AnswerKeysRecordTheLetterAndWhetherItIsTheKey) {
  struct Case {
    const char* keys;  // after Enter on question 1 (key A); question 2 has key D
    int position;
    char answer;
    int correct;
  } cases[] = {
      {"a", 1, 'A', 1},      {"C", 1, 'C', 0},      {"d", 1, 'D', 0},      {"Ctrl-W", 1, 'B', 0},
      {"+ Ctrl-R", 2, 'D', 1}, {"+ Ctrl-W", 2, 'A', 0}, {"+ B", 2, 'B', 0},
  };
  for (const Case& c : cases) {
    Disk disk;
    RunResult r = disk.run(std::string("Enter ") + c.keys + " @snap Esc Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u) << c.keys;
    EXPECT_TRUE(r.shows(0, std::string("Your Answer . . ") + c.answer)) << c.keys << "\n" << r.text(0);
    const formats::QuestionRecord q = disk.question(c.position);
    EXPECT_EQ(q.answer, c.answer) << c.keys;
    EXPECT_EQ(q.correct, c.correct) << c.keys;
  }
}

TEST(QuestionsStudy, EnterAndSpaceOnAnUnansweredQuestionOnlyShowTheQuestion) {
  Disk disk;
  RunResult r = disk.run("Enter Enter @snap Space @snap B Esc Enter @snap Esc Esc Esc");
  ASSERT_EQ(r.screens.size(), 3u);
  for (int s : {0, 1}) {
    EXPECT_FALSE(hasRationale(r, s)) << r.text(s);
    EXPECT_NE(r.row(s, kMessageRow).find("Next Q"), std::string::npos);
  }
  // Answered: Enter shows the rationale of the answer given.
  EXPECT_TRUE(hasRationale(r, 2));
  EXPECT_NE(r.row(2, 23).find("Oral evidence is weak."), std::string::npos) << r.text(2);
  EXPECT_NE(r.row(2, kMessageRow).find("Press SPACE bar"), std::string::npos);
}

TEST(QuestionsStudy, MovesGoOverTheIncludedQuestionsAndStopAtTheEnds) {
  struct Step {
    const char* key;
    int shown;
  } steps[] = {{"+", 2}, {"N", 3}, {"Down", 4}, {"+", 4},    {"-", 3},  {"P", 2},  {"Up", 1},
               {"-", 1}, {"End", 4}, {"Home", 1}, {"/ Enter", 2}, {"/ Esc", 2}};
  std::string script = "Enter";
  for (const Step& s : steps) script += std::string(" ") + s.key + " @snap";
  Disk disk;
  disk.editStatus([](formats::StatusFile& s) { s.questions[0].examTaken = 1; });
  RunResult r = disk.run(script + " Esc Esc");
  ASSERT_EQ(r.screens.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(heading(r, int(i)), " QUESTION : " + std::to_string(steps[i].shown) + "   ")
        << "after " << steps[i].key << "\n" << r.text(int(i));
  }
  EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), 0);
  // Leaving a question in STUDY/REVIEW mode clears its examTaken.
  EXPECT_EQ(disk.question(1).examTaken, 0);
}

TEST(QuestionsStudy, ModuleExclusionLimitsTheMoves) {
  Disk disk;
  // Only module 2 (questions 3 and 4) included; question 1 is opened from the list.
  disk.editStatus([](formats::StatusFile& s) {
    s.moduleIncluded = {};
    s.moduleIncluded.add(2);
  });
  RunResult r = disk.run("Enter @snap + @snap + @snap Home @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 4u);
  EXPECT_EQ(heading(r, 0), " QUESTION : 3   ");
  EXPECT_EQ(heading(r, 1), " QUESTION : 4   ");
  EXPECT_EQ(heading(r, 2), " QUESTION : 4   ");
  EXPECT_EQ(heading(r, 3), " QUESTION : 3   ");
}

TEST(QuestionsStudy, KeysWithoutACommandSoundTheRefusalAndChangeNothing) {
  Disk disk;
  RunResult r = disk.run("Enter n p k s e v h x F3 PgDn @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), 10);
  EXPECT_EQ(heading(r, 0), " QUESTION : 1   ");
  EXPECT_FALSE(hasRationale(r, 0));
  const formats::QuestionRecord q = disk.question(1);
  EXPECT_EQ(q.answer, 'E');
  EXPECT_EQ(q.mark, ' ');
  // Every key is charged at least a tenth of a second: ten keys and Esc.
  EXPECT_GE(qtest::hundredths(q.timeSpent), 110);
}

TEST(QuestionsStudy, TheMarkBoxChangesInPlace) {
  Disk disk;
  RunResult r =
      disk.run("Enter K Enter @snap K # @snap F5 Esc @snap K F3 @ @snap K Space @snap K Enter @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 6u);
  const char marks[] = {'*', '#', '#', '@', ' ', ' '};
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(r.row(s, kHeadingRow)[17], marks[s]) << s << "\n" << r.row(s, kHeadingRow);
    EXPECT_EQ(r.attr(s, 18, kHeadingRow), 0x70) << s;
    EXPECT_EQ(r.attr(s, 17, kHeadingRow), 0x70) << s;
    EXPECT_EQ(r.attr(s, 20, kHeadingRow), 0x07) << s;
  }
  // The last mark given was the blank, so Enter at the prompt gives a blank.
  EXPECT_EQ(disk.question(1).mark, ' ');
  EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), 0);
}

TEST(QuestionsStudy, TheMarkIsSavedAndShownInTheHeading) {
  Disk disk;
  RunResult r = disk.run("Enter K Enter Esc @snap Enter @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(disk.question(1).mark, '*');
  EXPECT_EQ(r.row(1, kHeadingRow)[17], '*') << r.row(1, kHeadingRow);
}

TEST(QuestionsStudy, ReferencesInModuleAndAicpaView) {
  {
    Disk disk;  // question 2: module 12, area 2, sub-topic 3
    RunResult r = disk.run("Enter + D @snap Esc Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_NE(r.row(0, 2).find(std::string("MODULE: 12 . . . \"") + control::moduleName[12] + "\""),
              std::string::npos) << r.row(0, 2);
  }
  Disk disk;
  disk.editStatus([](formats::StatusFile& s) { s.aicpaView = 1; });
  RunResult r = disk.run("Enter A @snap Esc + D @snap Esc Esc Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  for (int s : {0, 1}) {
    EXPECT_NE(r.row(s, 1).find("AICPA Content Specification Reference"), std::string::npos);
  }
  // The references window starts at screen column 2: its column 1 is screen column 2.
  // Without a sub-topic: the area title in quotes and the leader of 25 dots,
  // as far as the window's 76 columns reach (the rest of the leader is cut).
  std::string area1 = std::string(" \"") + control::areaTitle(1) + "\"";
  for (int i = 0; i < 25; ++i) area1 += " .";
  area1 += " ";
  EXPECT_EQ(r.row(0, 2).substr(0, 77), area1.substr(0, 77)) << r.row(0, 2);
  EXPECT_EQ(r.row(0, 2).substr(77), "   ") << r.row(0, 2);
  // With a sub-topic its title is written ending at column 76 of the window.
  const std::string sub = std::string("\"") + control::subtopicTitle(2, 3) + "\"";
  const std::string row = r.row(1, 2);
  EXPECT_EQ(row.find(std::string(" \"") + control::areaTitle(2) + "\" . "), 0u) << row;
  EXPECT_EQ(row.rfind(sub), 77 - sub.size()) << row;
}

TEST(QuestionsStudy, ARationaleOf22LinesFillsTheScreenFromRow1) {
  Disk disk;
  RunResult r = disk.run("Enter + + C @snap Esc Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.row(0, 1).substr(0, 3), "\u250c") << r.text(0);
  EXPECT_NE(r.row(0, 3).find("\u2502   Line 1 of the long rationale."), std::string::npos) << r.text(0);
  EXPECT_NE(r.row(0, 24).find("\u2502   Line 22 of the long rationale."), std::string::npos);
}

TEST(QuestionsStudy, TheHighlightSwitchBrightensItsPhrase) {
  Disk disk;
  RunResult r = disk.run("Enter @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  // " Which evidence is most reliable?": the blank at column 1, "most" on 20-23.
  EXPECT_EQ(r.row(0, 3).substr(0, 35), " Which evidence is most reliable?  ");
  for (int c = 2; c <= 19; ++c) EXPECT_EQ(r.attr(0, c, 3), 0x07) << c;
  for (int c = 20; c <= 23; ++c) EXPECT_EQ(r.attr(0, c, 3), 0x0f) << c;
  EXPECT_EQ(r.attr(0, 24, 3), 0x07);
  // The choices follow from column 2.
  EXPECT_EQ(r.row(0, 5).substr(0, 24), " A. Written from outside");
}

TEST(QuestionsStudy, HelpClosesTheRationaleAndComesBackToTheQuestion) {
  for (const char* key : {"F1", "?", "H"}) {
    Disk disk;
    RunResult r = disk.run(std::string("Enter A ") + key + " @snap Esc @snap Esc Esc");
    ASSERT_EQ(r.screens.size(), 2u) << key;
    EXPECT_FALSE(hasRationale(r, 0)) << key << "\n" << r.text(0);
    EXPECT_TRUE(r.shows(0, "Keys of the Question Screen")) << key << "\n" << r.text(0);
    EXPECT_FALSE(hasRationale(r, 1)) << r.text(1);
    EXPECT_EQ(heading(r, 1), " QUESTION : 1   ");
    EXPECT_NE(r.promptLine(1).find("Your answer? . .  A"), std::string::npos) << key;
    EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), 0) << key;
  }
}

}  // namespace
