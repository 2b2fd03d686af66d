// The list's table reorderings: stable bring-to-top partitions, result order,
// reverse and grouping.
#include "control/question_list_reorder.h"
#include "ordering_test_table.h"

namespace {

using ordering_test::hundredths;
using ordering_test::record;

// Each test installs a small table, runs one or more reorderings on it and compares the question
// numbers in order() with a literal list. A plain record() counts as fresh, opened() adds time
// alone, and answered() adds an answer, a result and time, which is how the reorderings tell the
// groups apart. Chained calls work on the order the previous one left.
class ControlListReorderTest : public ordering_test::TableTest {
 protected:
  static control::QuestionRecord answered(int n, char answer, bool correct, int time = 100) {
    control::QuestionRecord q = record(n);
    q.answer = answer;
    q.correct = correct;
    q.timeSpent = hundredths(time);
    return q;
  }
  static control::QuestionRecord opened(int n, int time) {
    control::QuestionRecord q = record(n);
    q.timeSpent = hundredths(time);
    return q;
  }
};

TEST_F(ControlListReorderTest, BringToTopKeepsBothGroupsInOrderAndRepeatsTheSame) {
  std::vector<control::QuestionRecord> rs;
  for (int n = 1; n <= 8; ++n) rs.push_back(n % 3 == 0 ? opened(n, 50) : record(n));
  install(rs);
  control::freshToTop();
  const std::vector<int> once = {1, 2, 4, 5, 7, 8, 3, 6};
  EXPECT_EQ(order(), once);
  control::freshToTop();
  EXPECT_EQ(order(), once);
}

TEST_F(ControlListReorderTest, ExamTakenAndMarkedToTop) {
  std::vector<control::QuestionRecord> rs;
  for (int n = 1; n <= 6; ++n) rs.push_back(record(n));
  // Indexes are zero-based: rs[3] is question 4 and rs[5] is question 6.
  rs[3].examTaken = 1;
  rs[5].examTaken = 1;
  rs[1].mark = '#';
  rs[4].mark = '#';
  rs[2].mark = '*';
  install(rs);
  control::examTakenToTop();
  EXPECT_EQ(order(), (std::vector<int>{4, 6, 1, 2, 3, 5}));
  control::markedToTop('#');
  // Starting from 4 6 1 2 3 5, the pass lifts 2 and 5 and leaves 4 6 1 3 as they stood.
  EXPECT_EQ(order(), (std::vector<int>{2, 5, 4, 6, 1, 3}));
  control::markedToTop('?');  // nobody's mark: unchanged
  EXPECT_EQ(order(), (std::vector<int>{2, 5, 4, 6, 1, 3}));
}

TEST_F(ControlListReorderTest, TimedFirstLongestFirstThenTheRestInOrder) {
  install({record(1), opened(2, 300), record(3), opened(4, 6000), record(5), answered(6, 'B', true, 5999)});
  control::timedToTop();
  // An answered question competes by time like an opened one: 60.00 s, then 59.99 s, then 3.00 s.
  EXPECT_EQ(order(), (std::vector<int>{4, 6, 2, 1, 3, 5}));

  // Without any time the table order stays, even though it is not in number order.
  install({record(3), record(1), record(2)});
  control::timedToTop();
  EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
}

TEST_F(ControlListReorderTest, ResultOrderWrongThenOpenedThenCorrectThenRest) {
  install({answered(1, 'A', true), record(2), answered(3, 'C', false), opened(4, 20), answered(5, 'D', true),
           answered(6, 'B', false), opened(7, 1), record(8)});
  control::orderByResult();
  EXPECT_EQ(order(), (std::vector<int>{3, 6, 4, 7, 1, 5, 2, 8}));
}

TEST_F(ControlListReorderTest, ReverseTwiceGivesTheOrderBack) {
  for (int n : {1, 2, 5, 6}) {
    std::vector<control::QuestionRecord> rs;
    std::vector<int> forward, backward;
    for (int i = 1; i <= n; ++i) {
      rs.push_back(record(i, i % 2 ? 1 : 2));
      forward.push_back(i);
      backward.insert(backward.begin(), i);
    }
    install(rs);
    control::moduleIncluded.remove(2);  // excluded questions move too
    control::reverseOrder();
    EXPECT_EQ(order(), backward) << n;
    control::reverseOrder();
    EXPECT_EQ(order(), forward) << n;
  }
}

TEST_F(ControlListReorderTest, GroupsByModuleOrAreaNumberWithStrangersLast) {
  // Question n: module, area.
  install({record(1, 7, 20), record(2, 0, 3), record(3, 2, 20), record(4, 7, 3), record(5, 2, 183),
           record(6, 44, 1), record(7, 45, 14)});
  // Modules ascend as 2, 7, 44; questions 2 and 7, with modules 0 and 45, go last in table order.
  control::groupQuestions(false);
  EXPECT_EQ(order(), (std::vector<int>{3, 5, 1, 4, 6, 2, 7}));
  // This groups the order just made, so 4 precedes 2 within area 3, and 3 precedes 1 within area
  // 20.
  control::groupQuestions(true);
  EXPECT_EQ(order(), (std::vector<int>{6, 4, 2, 7, 3, 1, 5}));
}

}  // namespace
