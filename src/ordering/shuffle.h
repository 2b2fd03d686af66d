// Shuffling the question numbers into a random permutation, giving back the
// delivered numbers, each followed by a sort of the table by number.
#pragma once

namespace ordering {

// Gives every question of positions 1..questionCount a new number, a
// permutation of 1..questionCount drawn from a generator seeded from the
// time of day, then sorts the table by number: the list then reads 1, 2, 3 ...
// from the top with the questions in random order. Two shuffles at the same
// clock reading give the same permutation.
void shuffleQuestions();

// number := originalNumber for positions 1..questionCount, then the table is
// sorted by number, ascending.
void restoreOriginalOrder();

}  // namespace ordering
