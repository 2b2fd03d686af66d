// Sorting a range of the question table by time spent or by number, whole
// records at a time.
#pragma once

namespace ordering {

// The order of sortQuestions: by timeSpent, longest first, or by number,
// ascending.
enum SortKey : int {
  kByTimeSpent = 0,
  kByNumber = 1,
};

// Sorts table positions first..last (1-based, inclusive) by key; positions
// outside the range are not touched. A range of one position, first > last,
// or a range reaching outside 1..questionCount (held to the table) changes
// nothing outside what the table holds. Records with equal keys are never
// exchanged with each other; the sort is not stable otherwise.
void sortQuestions(int first, int last, SortKey key);

}  // namespace ordering
