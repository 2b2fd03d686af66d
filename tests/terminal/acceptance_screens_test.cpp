// Every screen of the program on the delivered disk, as a user's terminal
// shows it, and what the status file holds afterwards.
#include <gtest/gtest.h>

#include "acceptance_support.h"

namespace {

using namespace acceptance;

// No set is opened here, so all four status files must equal the delivered ones byte for byte, and
// the terminal must have its first modes back.
TEST(AcceptanceScreens, StartIntroductionAndSetListThenLeavingChangesNoStatus) {
  Session s;
  ASSERT_TRUE(s.expect(kIntroPrompt));
  EXPECT_NE(s.term().screen().find("Review and drill for the CPA examination"), std::string::npos);
  // Any key ends the introduction; this x must not reach the set prompt that follows.
  ASSERT_TRUE(s.press("x", "Question Set List"));
  for (const char* title :
       {"1.  Auditing & Attestation Review Questions", "2.  Business Law Review Questions",
        "3.  Financial Accounting Theory Review Questions", "4.  Accounting Practice Review Questions"})
    EXPECT_NE(s.term().screen().find(title), std::string::npos) << title;
  ASSERT_TRUE(s.expect(kSetPrompt));
  s.term().send(kEsc);
  EXPECT_EQ(s.term().waitExit(), 0);
  EXPECT_NE(s.term().screen().find(kFarewell), std::string::npos) << s.term().screen();
  EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes()));
  for (const char* name : {"AUD.SST", "BLW.SST", "THY.SST", "PRC.SST"})
    EXPECT_EQ(readBytes(s.path(name)), s.delivered(name)) << name;
}

TEST(AcceptanceScreens, ChoosingASetShowsItsListAndSavesItsStatusOnLeaving) {
  Session s;
  ASSERT_TRUE(s.openSet(2));
  // Rows count from 0. The questions stand in rows 1 to 20, the list's bottom border is row 21,
  // and the line of keys is row 24.
  EXPECT_NE(s.term().row(21).find("Question List"), std::string::npos) << s.term().screen();
  EXPECT_NE(s.term().row(1).find("1"), std::string::npos);
  // The status is written on the way out of the list, so the file may be read only after this.
  s.leave();
  const formats::StatusFile status = s.status("BLW");
  EXPECT_EQ(status.examMode, 0);
  EXPECT_EQ(byNumber(status, 1).answer, 'E');
  EXPECT_EQ(readBytes(s.path("AUD.SST")), s.delivered("AUD.SST"));  // only the chosen set is written
}

// The screen rows (1..20) of the left column whose number has the highlight
// bar's grey background.
std::vector<int> highlightedRows(PtyProgram& term) {
  // All highlighted rows are collected, not just the first, so a bar left behind by a move makes
  // the comparison with a single row fail. Column 5 lies in the left column of questions; a bar in
  // the second column is not seen.
  std::vector<int> rows;
  for (int r = 1; r <= 20; ++r)
    if (term.cell(5, r).bg == 7) rows.push_back(r);
  return rows;
}

TEST(AcceptanceScreens, MovingInTheListOpensTheQuestionMovedTo) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  s.term().settle();
  EXPECT_EQ(highlightedRows(s.term()), std::vector<int>{1});
  // Down three times, then right into the second column (question 24), up once.
  for (int i = 0; i < 3; ++i) {
    // The program discards keys typed ahead of a screen, so each move is allowed to settle before
    // the next key is sent.
    s.term().send(kDown);
    s.term().settle();
  }
  // Three moves down from question 1 put the bar on row 4.
  EXPECT_EQ(highlightedRows(s.term()), std::vector<int>{4}) << s.term().screen();
  s.term().send(kEnter);
  ASSERT_TRUE(s.expect("QUESTION : 4"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.term().settle();
  // Closing the question left the bar on 4. A column holds 20 questions, so Right leads to 24 and
  // Up to 23. The number on the opened question proves the position, as highlightedRows() looks at
  // the left column alone.
  s.term().send(kRight);
  s.term().settle();
  s.term().send(kUp);
  s.term().settle();
  s.term().send(kEnter);
  ASSERT_TRUE(s.expect("QUESTION : 23"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.leave();
  const formats::StatusFile status = s.status("AUD");
  for (int n : {4, 23}) {
    const formats::QuestionRecord q = byNumber(status, n);
    // Looking at a question is not answering it: the answer stays E while the time grows.
    EXPECT_EQ(q.answer, 'E') << n;
    // The time in hundredths of a second, so 1.25 seconds counts as 125. Hours are left out, as
    // the visit lasts moments.
    const int time = q.timeSpent.minutes * 6000 + q.timeSpent.seconds * 100 + q.timeSpent.hundredths;
    EXPECT_GE(time, 10) << n;  // viewing is charged, at least 0.10 s
  }
}

TEST(AcceptanceScreens, StudyAnswersShowTheVerdictRationaleAndReferences) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  s.term().send(kDown);
  s.term().settle();
  ASSERT_TRUE(s.press(kEnter, "QUESTION : 2"));
  ASSERT_TRUE(s.expect("(A,B,C,D)"));
  // Question 2's key is B.
  ASSERT_TRUE(s.press("B", "That`s CORRECT !!"));
  ASSERT_TRUE(s.expect("RATIONALE :   2"));
  EXPECT_NE(s.term().screen().find("Your Answer . . B"), std::string::npos) << s.term().screen();
  EXPECT_NE(s.term().row(0).find("Reference"), std::string::npos) << s.term().screen();
  EXPECT_NE(s.term().row(1).find("MODULE:  1"), std::string::npos) << s.term().screen();
  ASSERT_TRUE(s.expect("Press SPACE bar to switch back & forth"));
  // The space bar goes back from the rationale to the question, which now shows the answer given.
  ASSERT_TRUE(s.press(" ", "Your answer? . .  B  (A,B,C,D)"));
  EXPECT_EQ(s.term().screen().find("RATIONALE"), std::string::npos) << s.term().screen();
  // The next question, whose key is D, answered wrongly.
  s.term().send(kDown);
  ASSERT_TRUE(s.expect("QUESTION : 3"));
  s.term().settle();
  // A lower-case letter is accepted; the screen and the status file below both hold a capital A.
  ASSERT_TRUE(s.press("a", "OOOOOOps!  Wrong one!"));
  ASSERT_TRUE(s.expect("Your Answer . . A"));
  ASSERT_TRUE(s.expect("Press SPACE bar to switch back & forth"));
  // Two steps back are needed: the first Esc returns from the rationale to the question, the
  // second from there to the list.
  ASSERT_TRUE(s.press(kEsc, "Your answer? . .  A"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.leave();
  const formats::StatusFile status = s.status("AUD");
  EXPECT_EQ(status.examMode, 0);
  const formats::QuestionRecord q2 = byNumber(status, 2), q3 = byNumber(status, 3);
  EXPECT_EQ(q2.answer, 'B');
  EXPECT_EQ(q2.correct, 1);
  EXPECT_EQ(q3.answer, 'A');
  EXPECT_EQ(q3.correct, 0);
  // Neither flag can be negative, so a sum of 0 means that both are 0: answers given in
  // STUDY/REVIEW mode do not count as taken in an exam.
  EXPECT_EQ(q2.examTaken + q3.examTaken, 0);
  // Question 1 was highlighted but not opened, so it must still be unanswered.
  EXPECT_EQ(byNumber(status, 1).answer, 'E');
}

// Follows one exam from start to end. Question 1 is answered rightly with C and question 2 wrongly
// with A, and the two statistics screens and the saved status must agree on that.
TEST(AcceptanceScreens, AnExamFreshAnsweredWithStatisticsThenLeft) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  ASSERT_TRUE(s.press(kF2, "Start a Fresh exam or Resume previous Exam?"));
  ASSERT_TRUE(s.press("F", "Now in EXAM Mode!"));
  // The list again, with the EXAM indicator in its bottom border.
  ASSERT_TRUE(s.expect("  Exam  ", 5s));
  s.term().settle();
  EXPECT_NE(s.term().row(21).find("  Exam  "), std::string::npos) << s.term().screen();
  EXPECT_NE(s.term().row(24).find(kListKeys), std::string::npos) << s.term().screen();
  ASSERT_TRUE(s.press(kEnter, "QUESTION : 1"));
  // The answer is kept quietly and the next question follows.
  ASSERT_TRUE(s.press("C", "QUESTION : 2"));
  // These two checks mean something because question 2 is already on the screen: a verdict or
  // rationale would have had to come before it.
  EXPECT_EQ(s.term().screen().find("CORRECT"), std::string::npos);
  EXPECT_EQ(s.term().screen().find("RATIONALE"), std::string::npos);
  s.term().settle();
  ASSERT_TRUE(s.press("A", "QUESTION : 3"));
  s.term().settle();
  ASSERT_TRUE(s.press(kF10, "Statistics of your CURRENT Exam Mode Effort"));
  // Two answered, one of them right, gives 50.0%. Question 3 is on the screen but unanswered, and
  // is not counted.
  EXPECT_NE(s.term().screen().find("TOTALS       2         1    50.0%"), std::string::npos)
      << s.term().screen();
  EXPECT_NE(s.term().screen().find("Duration of CURRENT Exam Session"), std::string::npos)
      << s.term().screen();
  ASSERT_TRUE(s.press(" ", "QUESTION : 3"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  // Leaving the exam shows its statistics and returns to STUDY/REVIEW mode.
  s.term().settle();
  // The same key that began the exam ends it. The heading now says LAST instead of CURRENT, and
  // the totals must not have changed.
  ASSERT_TRUE(s.press(kF2, "Duration of LAST Exam Session"));
  EXPECT_NE(s.term().screen().find("TOTALS       2         1    50.0%"), std::string::npos)
      << s.term().screen();
  ASSERT_TRUE(s.press(" ", "Now in STUDY/REVIEW Mode!"));
  ASSERT_TRUE(s.expect(kListKeys));
  s.term().settle(300);
  s.leave();
  const formats::StatusFile status = s.status("AUD");
  // The mode is back to 0, yet the exam flags of both questions and the duration checked below
  // outlive the exam.
  EXPECT_EQ(status.examMode, 0);
  const formats::QuestionRecord q1 = byNumber(status, 1), q2 = byNumber(status, 2);
  EXPECT_EQ(q1.answer, 'C');
  EXPECT_EQ(q1.correct, 1);
  EXPECT_EQ(q1.examTaken, 1);
  EXPECT_EQ(q2.answer, 'A');
  EXPECT_EQ(q2.correct, 0);
  EXPECT_EQ(q2.examTaken, 1);
  const formats::TimeRecord d = status.examDuration;
  // The sum is in hundredths of a second, 360000 to the hour, so even a very short exam gives more
  // than 0.
  EXPECT_GT(d.hours * 360000 + d.minutes * 6000 + d.seconds * 100 + d.hundredths, 0);
}

TEST(AcceptanceScreens, TheMenuShowsItsItemsAndLeavesTheListWhole) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  s.term().settle();
  // Taken after settling, as this picture is compared whole with the screen once the menu has
  // closed. A half-drawn list would make that comparison fail.
  const std::string list = s.term().screen();
  ASSERT_TRUE(s.press("/", "CPA Examora Menu"));
  EXPECT_NE(s.term().screen().find("Question     Top     Sort     List     Print     Help     Exit"),
            std::string::npos)
      << s.term().screen();
  ASSERT_TRUE(s.expect("Open the highlighted question"));
  // The description follows the highlighted item.
  s.term().send(kRight);
  s.term().settle();
  EXPECT_EQ(s.term().screen().find("Open the highlighted question"), std::string::npos) << s.term().screen();
  // The menu is still open, so the old description went because the highlight moved and not
  // because the menu closed.
  EXPECT_NE(s.term().screen().find("CPA Examora Menu"), std::string::npos);
  s.term().send(kEsc);
  s.term().settle();
  // Every cell the menu covered must be restored, including the place of the highlight.
  EXPECT_EQ(s.term().screen(), list);
  // A menu item chosen by its letter acts at once: Help.
  ASSERT_TRUE(s.press("/", "CPA Examora Menu"));
  s.term().settle();
  ASSERT_TRUE(s.press("H", "CPA Examora Help"));
  // Help was reached through the menu, but one Esc leads straight to the list.
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.term().settle();
  s.leave();
  EXPECT_EQ(s.status("AUD").examMode, 0);
}

TEST(AcceptanceScreens, HelpShowsItsTopicsAndOneChosen) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  ASSERT_TRUE(s.press(kF1, "CPA Examora Help"));
  ASSERT_TRUE(s.expect("The topic you choose is shown here."));
  EXPECT_NE(s.term().screen().find("A   Operating the program"), std::string::npos);
  // The two blanks after the A matter: the list of topics has three there, so this text can match
  // the opened topic only and not the entry that was already on the screen.
  ASSERT_TRUE(s.press("A", "A  Operating the program"));
  EXPECT_NE(s.term().screen().find("Select another Help Topic (or press Esc)"), std::string::npos);
  EXPECT_EQ(s.term().screen().find("The topic you choose is shown here."), std::string::npos);
  // The first Esc closes the topic and brings the placeholder text back; the second one leaves
  // help.
  ASSERT_TRUE(s.press(kEsc, "The topic you choose is shown here."));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  // Help from the question screen, too.
  s.term().settle();
  ASSERT_TRUE(s.press(kEnter, "QUESTION : 1"));
  s.term().settle();
  // From a question, help opens with the keys of that screen and not with the list of topics.
  ASSERT_TRUE(s.press(kF1, "Keys of the Question Screen"));
  ASSERT_TRUE(s.press(kEsc, "QUESTION : 1"));
  ASSERT_TRUE(s.expect("(A,B,C,D)"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.leave();
  // Opening and closing help over the question must not leave an answer behind.
  EXPECT_EQ(byNumber(s.status("AUD"), 1).answer, 'E');
}

// Excludes one module and checks it twice: on the screen, where its questions disappear from the
// list, and in the saved status, where its neighbours stay included.
TEST(AcceptanceScreens, ThePickListExcludesAModuleFromTheList) {
  Session s;
  ASSERT_TRUE(s.openSet(1));
  s.term().settle();
  ASSERT_TRUE(s.press("B", "Internal Control"));
  ASSERT_TRUE(s.expect("to Include"));
  EXPECT_NE(s.term().screen().find("Professional Responsibilities"), std::string::npos);
  // The bar starts on module 1, so one step down reaches module 2.
  s.term().send(kDown);
  s.term().settle();
  s.term().send("-");  // Internal Control (module 2) out
  s.term().settle();
  // Enter closes the pick list and puts the choice into effect.
  s.term().send(kEnter);
  ASSERT_TRUE(s.expect(kListKeys));
  s.term().settle();
  const std::string screen = s.term().screen();
  // The blanks on both sides keep the letters IC inside a longer word from matching.
  EXPECT_EQ(screen.find(" IC "), std::string::npos) << screen;
  EXPECT_NE(screen.find("RESP"), std::string::npos) << screen;
  s.leave();
  const formats::StatusFile status = s.status("AUD");
  EXPECT_FALSE(status.moduleIncluded.has(2));
  // Modules 1 and 3 lie on either side of the excluded one, so a choice applied one place off
  // would show here.
  EXPECT_TRUE(status.moduleIncluded.has(1));
  EXPECT_TRUE(status.moduleIncluded.has(3));
}

}  // namespace
