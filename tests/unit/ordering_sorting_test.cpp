// Sorting table ranges by time spent and by number.
#include <algorithm>
#include <random>

#include "ordering/sorting.h"
#include "ordering_test_table.h"

namespace {

using ordering_test::hundredths;
using ordering_test::record;

// The tests install records in a known order, sort a range of 1-based positions, both ends
// included, and read the delivered numbers back to see where each record ended up.
class OrderingSortingTest : public ordering_test::TableTest {};

// Gives the whole time in hundredths of a second, the inverse of hundredths(), so that times can
// be compared as single values.
int total(const formats::TimeRecord& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

TEST_F(OrderingSortingTest, EmptyAndSingleRangesChangeNothing) {
  install({record(3), record(1), record(2)});
  ordering::sortQuestions(2, 2, ordering::kByNumber);
  // A first position above the last one counts as an empty range.
  ordering::sortQuestions(3, 1, ordering::kByNumber);
  EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
}

TEST_F(OrderingSortingTest, EqualTimesAreNeverExchanged) {
  // All zero, and all equal but not zero: the table stays as it was.
  for (int h : {0, 4200}) {
    std::vector<control::QuestionRecord> rs;
    for (int n = 1; n <= 9; ++n) {
      rs.push_back(record(n));
      rs.back().timeSpent = hundredths(h);
    }
    install(rs);
    // With equal keys the result depends on the algorithm; this pins down that no record changes
    // place, so the delivered order survives when no time has been spent.
    ordering::sortQuestions(1, 9, ordering::kByTimeSpent);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << h;
  }
}

TEST_F(OrderingSortingTest, TimesLongestFirstByValue) {
  // 59.99 s against 1 min 0.00 s: a field-wise comparison of seconds would
  // put 59.99 first.
  std::vector<control::QuestionRecord> rs = {record(1), record(2), record(3), record(4)};
  rs[0].timeSpent = hundredths(5999);
  rs[1].timeSpent = hundredths(6000);
  rs[2].timeSpent = hundredths(10);
  // 360000 hundredths are one hour, so the order is 1 h, 1 min, 59.99 s, 0.10 s.
  rs[3].timeSpent = hundredths(360000);
  install(rs);
  ordering::sortQuestions(1, 4, ordering::kByTimeSpent);
  EXPECT_EQ(order(), (std::vector<int>{4, 2, 1, 3}));
}

TEST_F(OrderingSortingTest, NumbersNumericallyWithinTheRangeOnly) {
  install({record(10), record(30), record(2), record(20), record(1), record(5)});
  // Positions 2 to 5 hold 30, 2, 20, 1 and come out as 1, 2, 20, 30; the 10 before them and the 5
  // after them stay, although both are out of order.
  ordering::sortQuestions(2, 5, ordering::kByNumber);
  EXPECT_EQ(order(), (std::vector<int>{10, 1, 2, 20, 30, 5}));
  // Whole records moved: each text record still belongs to its question.
  for (int p = 1; p <= 6; ++p)
    EXPECT_EQ(control::question(p).textRecord, 100 + control::question(p).originalNumber);
}

TEST_F(OrderingSortingTest, RandomTablesComeOutSortedAndWhole) {
  // The fixed seed gives the same tables on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    const int n = 1 + int(rng() % 510);
    std::vector<control::QuestionRecord> rs;
    for (int i = 1; i <= n; ++i) {
      rs.push_back(record(i));
      // Only number gets repeated values. originalNumber stays i, which identifies the record
      // after the sort and finds its source at rs[i - 1].
      rs.back().number = int16_t(rng() % 20);  // many equal keys
      rs.back().timeSpent = hundredths(int(rng() % 5) * 1000);
    }
    install(rs);
    const auto key = round % 2 ? ordering::kByNumber : ordering::kByTimeSpent;
    ordering::sortQuestions(1, n, key);
    std::vector<int> seen;
    for (int p = 1; p <= n; ++p) {
      const auto& q = control::question(p);
      seen.push_back(q.originalNumber);
      EXPECT_EQ(q.number, rs[q.originalNumber - 1].number);
      if (p > 1) {
        const auto& prev = control::question(p - 1);
        if (key == ordering::kByNumber) {
          EXPECT_LE(prev.number, q.number);
        } else {
          // Times run from longest to shortest and numbers from smallest to largest; equal
          // neighbours are allowed in both.
          EXPECT_GE(total(prev.timeSpent), total(q.timeSpent));
        }
      }
    }
    // Sorted, the delivered numbers must be exactly 1 to n, which shows that no record was lost or
    // doubled.
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < n; ++i) ASSERT_EQ(seen[i], i + 1);
  }
}

TEST_F(OrderingSortingTest, RangeBeyondTheSetIsHeldToIt) {
  install({record(3), record(2), record(1)});
  // Index 3 is position 4, one past the count. Its number 0 would sort to the front if the range
  // were not cut to 1 to 3.
  control::questionTable[3] = record(0);  // behind questionCount: carried along untouched
  ordering::sortQuestions(0, 600, ordering::kByNumber);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(control::questionTable[3].number, 0);
}

}  // namespace
