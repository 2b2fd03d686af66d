// Shuffling numbers into a permutation, and the delivered order back.
#include <algorithm>

#include "ordering/shuffle.h"
#include "ordering/sorting.h"
#include "ordering_test_table.h"
#include "platform/headless.h"

namespace {

using ordering_test::record;

// Each shuffle is seeded from the clock, so the tests start the headless machine and set the time
// before shuffling. The shuffle rewrites number and reorders the table by it, while originalNumber
// stays with its record and shows where each one went.
class OrderingShuffleTest : public ordering_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    pc::headless::start();
  }
  void installCount(int n) {
    std::vector<control::QuestionRecord> rs;
    for (int i = 1; i <= n; ++i) rs.push_back(record(i));
    install(rs);
  }
  // The date is fixed, so two runs can differ only in the time of day.
  static void clockAt(int h, int m, int s, int c) { pc::headless::setClock({2026, 1, 5, 1}, {h, m, s, c}); }
};

TEST_F(OrderingShuffleTest, NumbersBecomeAPermutationInTableOrder) {
  for (int n : {1, 2, 7, 510}) {
    installCount(n);
    clockAt(9, 15, 30, 42);
    ordering::shuffleQuestions();
    std::vector<int> expected(n);
    for (int i = 0; i < n; ++i) expected[i] = i + 1;
    EXPECT_EQ(numbers(), expected) << n;
    std::vector<int> delivered = order();
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, expected) << n;
    // The text record is set to 100 + n in record(), so a mismatch here would mean fields were
    // moved apart from their record.
    for (int p = 1; p <= n; ++p)
      EXPECT_EQ(control::question(p).textRecord, 100 + control::question(p).originalNumber);
  }
}

TEST_F(OrderingShuffleTest, TheClockReadingDecidesThePermutation) {
  installCount(60);
  clockAt(10, 20, 30, 40);
  ordering::shuffleQuestions();
  const std::vector<int> first = order();

  // The table is installed afresh because the last shuffle left it reordered; equal results need
  // the same starting table as well as the same clock.
  installCount(60);
  clockAt(10, 20, 30, 40);
  ordering::shuffleQuestions();
  EXPECT_EQ(order(), first);

  // One hundredth of a second later is enough for another permutation.
  installCount(60);
  clockAt(10, 20, 30, 41);
  ordering::shuffleQuestions();
  EXPECT_NE(order(), first);

  std::vector<int> identity(60);
  for (int i = 0; i < 60; ++i) identity[i] = i + 1;
  EXPECT_NE(first, identity);
}

TEST_F(OrderingShuffleTest, RestoreGivesBackDeliveredNumbersAndOrder) {
  // Delivered numbers need not be 1..n in table order; restore sorts by them.
  install({record(4), record(9), record(2), record(7)});
  clockAt(8, 0, 0, 1);
  ordering::shuffleQuestions();
  ordering::sortQuestions(1, 4, ordering::kByTimeSpent);
  clockAt(8, 0, 5, 77);
  ordering::shuffleQuestions();
  // One restore undoes both shuffles and the sort, because it works from originalNumber: 4, 9, 2,
  // 7 come back as 2, 4, 7, 9, in both number and order.
  ordering::restoreOriginalOrder();
  EXPECT_EQ(numbers(), (std::vector<int>{2, 4, 7, 9}));
  EXPECT_EQ(order(), (std::vector<int>{2, 4, 7, 9}));
}

}  // namespace
