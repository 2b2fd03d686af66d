// The texts the question screen, its rationale and the exam-mode switch show.
#pragma once

namespace questions::texts {

// The disk prompt while the question file is looked for; the set title goes
// between the two parts.
inline constexpr const char* kInsertDiskBefore = "Insert \"@S1";
inline constexpr const char* kInsertDiskAfter = "@S0\" disk & press any key (Esc to exit)";

// The question window's heading on row 2: the number from column 1, the mark
// box from column 17.
inline constexpr const char* kHeadingBefore = "@H1 QUESTION : ";
inline constexpr const char* kHeadingAfter = "@H0";
inline constexpr int kHeadingRow = 2;
inline constexpr int kMarkColumn = 17;
inline constexpr const char* kMarkBefore = "@B7@F00 ";
inline constexpr const char* kMarkAfter = " @F07@B0";

// A question whose text cannot be decoded; the number and the file name go
// between the parts.
inline constexpr const char* kUnreadableBefore = "@H1 Question ";
inline constexpr const char* kUnreadableMiddle = " cannot be read: ";
inline constexpr const char* kUnreadableAfter = ".QS or its dictionary is damaged @H0";

// The references window.
inline constexpr const char* kModuleReferenceTitle = "Harrowell & Quenby Reference";
inline constexpr const char* kAicpaReferenceTitle = "AICPA Content Specification Reference";
inline constexpr int kSubtopicEndColumn = 76;

// The answer prompt; the letter shown goes between the parts ("@007" when no
// answer is to be shown).
inline constexpr const char* kPromptBefore = "Your answer? . . @S1@B1 ";
inline constexpr const char* kPromptAfter = " @S0@B0 (A,B,C,D)";
inline constexpr const char* kNoAnswerShown = "@007";
// The keys line under the question (arrows down and up are codes 25 and 24).
inline constexpr const char* kQuestionKeys =
    "@F07Press @F15@025+@F07 Next Q . . . @F15@024-@F07 Previous Q . . . "
    "@F15/@F07 Menu . . . @F15F1@F07 Help";

// Verdicts (the grave accent is code 96).
inline constexpr const char* kCorrectVerdict = "@H1 That@096s CORRECT !! @H0";
inline constexpr const char* kWrongVerdict = "@H1 OOOOOOps!  Wrong one! @H0";

// The rationale window's heading: the number in three columns between the
// first two parts, the answer letter between the last two, ending at column 76.
inline constexpr const char* kRationaleBefore = "@H1 RATIONALE : ";
inline constexpr const char* kRationaleAfter = "@H0";
inline constexpr const char* kYourAnswerBefore = "Your Answer . . @H1";
inline constexpr const char* kYourAnswerAfter = "@H0";
inline constexpr int kYourAnswerEndColumn = 76;
inline constexpr int kRationaleMessageDelayMs = 500;
inline constexpr const char* kRationaleKeys =
    "@F07Press @F15SPACE@F07 bar to switch back & forth between Rationales and the Question";

inline constexpr const char* kMarkPrompt = "Type a MARK character (or a SPACE to clear current mark) . . >  ";
inline constexpr const char* kHelpPrompt = "@F15Press another accelerator key (or Esc)";
inline constexpr int kHelpMode = 3;

// The exam-mode switch.
inline constexpr const char* kFreshOrResume =
    "@H0Start a @H1F@H0resh exam or @H1R@H0esume previous Exam?  . . (F/R) ";
inline constexpr const char* kNowExam = " Now in EXAM Mode! ";
inline constexpr const char* kNowStudy = " Now in STUDY/REVIEW Mode! ";
inline constexpr int kModeMessageMs = 2000;

// The EXAM indicator: framed by codes 3, 4 and 5, 6 while the order is shuffled.
inline constexpr const char* kExamShuffled = "@B1@003@004 Exam @005@006@B0";
inline constexpr const char* kExam = "@B1Exam";
inline constexpr int kExamIndicatorColumn = 32;
// The row of the indicator on the question screen.
inline constexpr int kExamIndicatorRow = 1;

}  // namespace questions::texts
