// The question screen in EXAM mode, the exam-mode switch from the question
// screen (fresh and resumed exams), the EXAM indicator and the time charged.
#include <string>

#include "questions_harness.h"

namespace {

using qtest::Disk;
using qtest::RunResult;

constexpr int kHeadingRow = 2, kMessageRow = 25;

std::string heading(const RunResult& r, int screen) { return r.row(screen, kHeadingRow).substr(0, 16); }
bool promptShows(const RunResult& r, int screen, const std::string& letter) {
  return r.promptLine(screen).find("Your answer? . .  " + letter + "  (A,B,C,D)") != std::string::npos;
}
const std::string kBullet = "\u2022";  // code 7: no answer shown

void examMode(formats::StatusFile& s) { s.examMode = 1; }

TEST(QuestionsExam, AnswersAreRecordedSilentlyAndShowOnlyAfterComingBack) {
  Disk disk;
  disk.editStatus(examMode);
  RunResult r = disk.run("Enter @snap C @snap - @snap Space @snap Enter @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 6u) << r.output;
  EXPECT_EQ(heading(r, 0), " QUESTION : 1   ");
  EXPECT_TRUE(promptShows(r, 0, kBullet)) << r.promptLine(0);
  // C moves on to question 2 without a verdict or rationale.
  EXPECT_EQ(heading(r, 1), " QUESTION : 2   ");
  EXPECT_TRUE(promptShows(r, 1, kBullet));
  EXPECT_FALSE(r.shows(1, "RATIONALE")) << r.text(1);
  EXPECT_NE(r.row(1, kMessageRow).find("Next Q"), std::string::npos);
  // Back on question 1 the answer shows, since the question was left.
  EXPECT_EQ(heading(r, 2), " QUESTION : 1   ");
  EXPECT_TRUE(promptShows(r, 2, "C")) << r.promptLine(2);
  // Space does nothing; Enter moves on without recording.
  EXPECT_EQ(r.screens[3], r.screens[2]);
  EXPECT_EQ(heading(r, 4), " QUESTION : 2   ");
  // Esc leaves at once.
  EXPECT_TRUE(r.shows(5, "Question List"));

  const formats::QuestionRecord q1 = disk.question(1), q2 = disk.question(2);
  EXPECT_EQ(q1.answer, 'C');
  EXPECT_EQ(q1.correct, 0);
  EXPECT_EQ(q1.examTaken, 1);
  EXPECT_EQ(q2.answer, 'E');
  EXPECT_EQ(q2.examTaken, 1);
  EXPECT_EQ(disk.status().examMode, 1);
}

TEST(QuestionsExam, EveryAnswerKeyRecordsAndMovesOn) {
  struct Case {
    const char* keys;  // question 1 has key A, question 2 key D
    int position;
    char answer;
    int correct;
  } cases[] = {{"a", 1, 'A', 1}, {"D", 1, 'D', 0}, {"Ctrl-R", 1, 'A', 1}, {"+ Ctrl-W", 2, 'A', 0}};
  for (const Case& c : cases) {
    Disk disk;
    disk.editStatus(examMode);
    RunResult r = disk.run(std::string("Enter ") + c.keys + " @snap Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u) << c.keys;
    EXPECT_EQ(heading(r, 0), " QUESTION : " + std::to_string(c.position + 1) + "   ") << c.keys;
    const formats::QuestionRecord q = disk.question(c.position);
    EXPECT_EQ(q.answer, c.answer) << c.keys;
    EXPECT_EQ(q.correct, c.correct) << c.keys;
    EXPECT_EQ(q.examTaken, 1) << c.keys;
  }
}

TEST(QuestionsExam, MovingBackFromTheFirstQuestionMarksItTakenByTheMode) {
  for (int mode : {0, 1}) {
    Disk disk;
    disk.editStatus([mode](formats::StatusFile& s) {
      s.examMode = uint8_t(mode);
      s.questions[0].examTaken = uint8_t(1 - mode);
    });
    RunResult r = disk.run("Enter - @snap Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(heading(r, 0), " QUESTION : 1   ");
    EXPECT_EQ(disk.question(1).examTaken, mode) << mode;
  }
}

TEST(QuestionsExam, TheIndicatorShowsAtRow1FramedWhenShuffled) {
  for (int shuffled : {0, 1}) {
    Disk disk;
    disk.editStatus([shuffled](formats::StatusFile& s) {
      s.examMode = 1;
      s.shuffled = uint8_t(shuffled);
    });
    RunResult r = disk.run("Enter @snap Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    const std::string want = shuffled ? "\u2665\u2666 Exam \u2663\u2660" : "Exam";
    const size_t at = r.row(0, 1).find(want);
    ASSERT_NE(at, std::string::npos) << r.row(0, 1);
    // "mode" is 17 columns wide from column 32 and the text is centred in it.
    EXPECT_EQ(r.attr(0, 32, 1) >> 4, 1);
    EXPECT_EQ(r.attr(0, 48, 1) >> 4, 1);
    EXPECT_EQ(r.attr(0, 49, 1), 0x07);
  }
  Disk study;
  RunResult r = study.run("Enter @snap Esc Esc");
  EXPECT_EQ(r.row(0, 1).find("Exam"), std::string::npos);
}

TEST(QuestionsExam, AFreshExamClearsTheEffortAndAResumedOneKeepsIt) {
  struct Case {
    const char* keys;
    bool fresh;
  } cases[] = {{"F2 F", true}, {"F2 f", true}, {"E F", true}, {"F2 R", false}, {"F2 Enter", false},
               {"F2 x R", false}};
  for (const Case& c : cases) {
    Disk disk;
    disk.editStatus([](formats::StatusFile& s) {
      s.examDuration = {1, 0, 0, 0};
      s.questions[2].examTaken = 1;
      s.questions[0].answer = 'B';
    });
    RunResult r = disk.run(std::string("Enter ") + c.keys + " @snap Esc");
    ASSERT_EQ(r.screens.size(), 1u) << c.keys;
    // The switch ends the question loop: the list with its EXAM indicator.
    EXPECT_TRUE(r.shows(0, "Question List")) << c.keys << "\n" << r.text(0);
    const formats::StatusFile s = disk.status();
    EXPECT_EQ(s.examMode, 1) << c.keys;
    const int duration = qtest::hundredths(s.examDuration);
    EXPECT_EQ(s.questions[2].examTaken, c.fresh ? 0 : 1) << c.keys;
    // The exam clock runs from the switch: the 2 s of its message count.
    if (c.fresh) {
      EXPECT_GE(duration, 200) << c.keys;
      EXPECT_LT(duration, 1000) << c.keys;
    } else {
      EXPECT_GE(duration, 360000 + 200) << c.keys;
    }
    EXPECT_EQ(s.questions[0].answer, 'B');
  }
}

TEST(QuestionsExam, TheSwitchPromptCanBeCancelled) {
  Disk disk;
  RunResult r = disk.run("Enter F2 @snap Esc @snap V @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_NE(r.promptLine(0).find("Start a Fresh exam or Resume previous Exam?  . . (F/R)  R"),
            std::string::npos) << r.promptLine(0);
  for (int s : {1, 2}) {
    EXPECT_EQ(heading(r, s), " QUESTION : 1   ");
    EXPECT_TRUE(promptShows(r, s, kBullet));
  }
  EXPECT_EQ(disk.status().examMode, 0);
  EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), 0);
}

TEST(QuestionsExam, LeavingTheExamShowsItsStatisticsAndF2ForgetsAnUnansweredQuestion) {
  for (const char* key : {"F2", "V"}) {
    Disk disk;
    disk.editStatus([](formats::StatusFile& s) {
      s.examMode = 1;
      s.questions[0].examTaken = 1;  // unanswered, current when F2 is pressed
      s.questions[1].examTaken = 1;
      s.questions[1].answer = 'D';
      s.questions[1].correct = 1;
    });
    RunResult r = disk.run(std::string("Enter E @snap ") + key + " @snap x @snap Esc");
    ASSERT_EQ(r.screens.size(), 3u) << key;
    // E in EXAM mode only shows the question again.
    EXPECT_EQ(heading(r, 0), " QUESTION : 1   ");
    EXPECT_TRUE(r.shows(1, "Statistics of your LAST Exam Mode Effort")) << r.text(1);
    EXPECT_TRUE(r.shows(2, "Question List"));
    const formats::StatusFile s = disk.status();
    EXPECT_EQ(s.examMode, 0);
    // F2 clears the examTaken of the unanswered question before the switch;
    // V leaves it.
    const bool f2 = std::string(key) == "F2";
    EXPECT_EQ(s.questions[0].examTaken, f2 ? 0 : 1) << key;
    EXPECT_TRUE(r.shows(1, f2 ? "TOTALS       1         1   100.0%" : "TOTALS       2         1    50.0%"))
        << key << "\n" << r.text(1);
  }
}

TEST(QuestionsExam, F2OnAnAnsweredQuestionKeepsItTaken) {
  Disk disk;
  disk.editStatus([](formats::StatusFile& s) {
    s.examMode = 1;
    s.questions[0].examTaken = 1;
    s.questions[0].answer = 'B';
  });
  disk.run("Enter F2 x Esc");
  EXPECT_EQ(disk.question(1).examTaken, 1);
  EXPECT_EQ(disk.status().examMode, 0);
}

TEST(QuestionsExam, EveryKeyIsChargedFromWhenTheQuestionWasShown) {
  struct Case {
    const char* keys;
    int hundredths;
  } cases[] = {
      {"Enter Esc", 10},                               // at once: the tenth of a second
      {"Enter @wait=2500 Esc", 250},
      // The menu left without a choice redraws nothing: the next key is
      // charged from the same moment again.
      {"Enter @wait=1000 / Esc @wait=1000 Esc", 100 + 200},
  };
  for (const Case& c : cases) {
    Disk disk;
    disk.run(std::string(c.keys) + " Esc");
    EXPECT_EQ(qtest::hundredths(disk.question(1).timeSpent), c.hundredths) << c.keys;
  }
}

}  // namespace
