// Carrying a user's progress in a set over to a newer delivery of the set.
#pragma once
#include <string>

#include "formats/status_file.h"

namespace authoring {

struct UpgradeCounts {
  int kept = 0;     // questions of the user's status found in the new delivery
  int dropped = 0;  // questions the new delivery no longer has (or a repeated number)
  int added = 0;    // questions new in the delivery
};

// Builds the status of the new delivery (fresh, its first newCount questions)
// carrying over the user's status (old, its first oldCount questions),
// question by question, matched by originalNumber:
// - a question in both keeps the user's answer, mark, time, exam flag, place
//   in the list and number; module, area, sub-topic, key, text record and the
//   reserved bytes come from the new delivery, and the result is worked out
//   again against the new key;
// - a question only in the old status is dropped (of repeated numbers in the
//   old status the first in list order counts);
// - a question only in the new delivery is added at the end of the list, in
//   delivered order, as delivered.
// Numbers: while the old order is shuffled, the kept questions' numbers are
// renumbered 1..kept in their old order of numbers and the added ones follow,
// so the numbers are a permutation of 1..count; otherwise every number is the
// question's originalNumber. The persistent run state is the old one; the
// records behind newCount are those of the new delivery.
// Fails (out untouched) when a count is outside 1..510 or the new delivery
// repeats an originalNumber.
bool upgradeStatus(const formats::StatusFile& old, int oldCount, const formats::StatusFile& fresh,
                   int newCount, formats::StatusFile& out, UpgradeCounts& counts, std::string& error);

}  // namespace authoring
