// Partitions and reversals of the question table for the list commands.
#include "control/question_list_reorder.h"

#include <algorithm>

#include "control/content_tables.h"
#include "ordering/sorting.h"
#include "records/exam_timing.h"

namespace control {
namespace {

// Reorders the question records in place, mostly by moving those that meet a condition to the
// front while both parts keep their inner order. Combined orders come from several such passes.
// Positions run from 1 to the count given here, which is capped at the table's size.
int tableCount() { return std::min<int>(questionCount, kMaxQuestions); }

bool timed(const QuestionRecord& q) { return records::wholeHundredths(q.timeSpent) != 0; }

// Partitions positions from..count; returns how many went to the front.
int bringToTopFrom(int from, const std::function<bool(const QuestionRecord&)>& condition) {
  // k is the last position already gathered. If only c matches in a b c, then at i = 3 c is copied
  // out, b and a each move back one place, and c goes to position 1, giving c a b.
  int k = from - 1;
  for (int i = from; i <= tableCount(); ++i) {
    if (!condition(question(i))) continue;
    const QuestionRecord taken = question(i);
    for (int p = i; p > k + 1; --p) question(p) = question(p - 1);
    question(k + 1) = taken;
    ++k;
  }
  return k - (from - 1);
}

}  // namespace

int bringToTop(const std::function<bool(const QuestionRecord&)>& condition) {
  return bringToTopFrom(1, condition);
}

void examTakenToTop() {
  bringToTop([](const QuestionRecord& q) { return q.examTaken == 1; });
}

void freshToTop() {
  bringToTop([](const QuestionRecord& q) { return q.answer == 'E' && !timed(q); });
}

void timedToTop() {
  const int k = bringToTop(timed);
  // Only the k records just gathered are sorted; the untimed ones behind them keep their order.
  ordering::sortQuestions(1, k, ordering::kByTimeSpent);
}

void orderByResult() {
  // The last pass ends up on top, so the result reads wrong answers, unanswered but timed, right
  // answers, then the rest.
  bringToTop([](const QuestionRecord& q) { return q.correct == 1; });
  bringToTop([](const QuestionRecord& q) { return q.answer == 'E' && timed(q); });
  bringToTop([](const QuestionRecord& q) { return q.answer != 'E' && q.correct == 0; });
}

void markedToTop(char mark) {
  bringToTop([mark](const QuestionRecord& q) { return q.mark == mark; });
}

void reverseOrder() {
  for (int low = 1, high = tableCount(); low < high; ++low, --high) std::swap(question(low), question(high));
}

void groupQuestions(bool byArea) {
  const int groups = byArea ? kAreaCount : kModuleCount;
  int formed = 0;
  for (int g = 1; g <= groups; ++g) {
    // Each pass starts behind the groups already formed: if group 1 took 3 records, group 2 begins
    // at position 4.
    formed += bringToTopFrom(
        formed + 1, [byArea, g](const QuestionRecord& q) { return (byArea ? q.area : q.module) == g; });
  }
}

}  // namespace control
