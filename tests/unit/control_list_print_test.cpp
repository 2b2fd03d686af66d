// The lines of the printed study references.
#include "control/content_tables.h"
#include "control/study_references.h"
#include "ordering_test_table.h"

namespace {

// Compares the printed text byte for byte, padding and CR LF line ends included, and checks the
// test that decides whether a question belongs on the printout.
TEST(ControlListPrint, HeadingIsThreeEmptyLinesTitleRuleAndAnEmptyLine) {
  EXPECT_EQ(control::studyReferenceHeading(),
            "\r\n\r\n\r\n" + std::string(10, ' ') +
                " *** STUDY REFERENCES FOR WRONGLY ANSWERED QUESTIONS ***\r\n" + std::string(15, ' ') +
                std::string(47, '-') + std::string(4, ' ') + "\r\n\r\n");
}

TEST(ControlListPrint, TwoLinesNamingModuleAreaAndSubtopic) {
  // Question 12 of module 3 (Evidence), area 8 ("Audit Evidence"), sub-topic 2.
  control::QuestionRecord q = ordering_test::record(12, 3, 8);
  q.subtopic = 2;
  EXPECT_EQ(
      control::studyReferenceLines(q),
      " 12.   MODULE  3: Evidence\r\n       [ Audit Evidence : Competence & Sufficiency of Evidence ]\r\n");
  // Sub-topic 0 makes the area's own name stand in both places. Numbers are right-aligned, the
  // question in three columns and the module in two, so 305 and 24 fill the space that " 12" and "
  // 3" pad.
  q.subtopic = 0;
  q.number = 305;
  q.module = 24;
  EXPECT_EQ(control::studyReferenceLines(q),
            "305.   MODULE 24: Fixed Assets\r\n       [ Audit Evidence : Audit Evidence ]\r\n");
}

TEST(ControlListPrint, WrongMeansAnsweredAndNotCorrect) {
  control::QuestionRecord q;
  EXPECT_FALSE(control::answeredWrongly(q));  // not answered
  q.answer = 'B';
  q.correct = 0;
  EXPECT_TRUE(control::answeredWrongly(q));
  q.examTaken = 1;
  EXPECT_TRUE(control::answeredWrongly(q));
  q.correct = 1;
  EXPECT_FALSE(control::answeredWrongly(q));
}

}  // namespace
