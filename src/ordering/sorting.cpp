// A recursive quicksort with Hoare-style partitioning over the question
// table. Equal keys are never exchanged, so a range whose keys are all equal
// comes out untouched.
#include "ordering/sorting.h"

#include <algorithm>
#include <utility>

#include "control/run_state.h"
#include "records/exam_timing.h"

namespace ordering {
namespace {

using control::QuestionRecord;

// The key of a record as one comparable value: hundredths for the time
// (compared as compareTimes compares, by value), the number otherwise.
int64_t keyOf(const QuestionRecord& q, SortKey key) {
  return key == kByTimeSpent ? records::wholeHundredths(q.timeSpent) : q.number;
}

// a comes before b in the order of the key.
bool before(int64_t a, int64_t b, SortKey key) { return key == kByTimeSpent ? a > b : a < b; }

void sortRange(int first, int last, SortKey key) {
  if (first >= last) return;
  const int64_t pivot = keyOf(control::question((first + last) / 2), key);
  int i = first, j = last;
  while (i <= j) {
    while (before(keyOf(control::question(i), key), pivot, key)) ++i;
    while (before(pivot, keyOf(control::question(j), key), key)) --j;
    if (i < j && keyOf(control::question(i), key) != keyOf(control::question(j), key)) {
      std::swap(control::question(i), control::question(j));
    }
    if (i <= j) {
      ++i;
      --j;
    }
  }
  sortRange(first, j, key);
  sortRange(i, last, key);
}

}  // namespace

void sortQuestions(int first, int last, SortKey key) {
  const int count = std::min<int>(control::questionCount, control::kMaxQuestions);
  first = std::max(first, 1);
  last = std::min(last, count);
  sortRange(first, last, key);
}

}  // namespace ordering
