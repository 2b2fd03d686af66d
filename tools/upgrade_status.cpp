#include "upgrade_status.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace authoring {

namespace {

bool answered(char letter) { return letter >= 'A' && letter <= 'D'; }

}  // namespace

bool upgradeStatus(const formats::StatusFile& old, int oldCount, const formats::StatusFile& fresh,
                   int newCount, formats::StatusFile& out, UpgradeCounts& counts, std::string& error) {
  for (int count : {oldCount, newCount}) {
    if (count < 1 || count > formats::kMaxQuestions) {
      error = "question count " + std::to_string(count) + " is outside 1.." +
              std::to_string(formats::kMaxQuestions);
      return false;
    }
  }
  // Delivered number -> position in the new delivery (0-based).
  std::map<int, int> delivered;
  for (int k = 0; k < newCount; ++k) {
    int number = fresh.questions[size_t(k)].originalNumber;
    if (!delivered.emplace(number, k).second) {
      error = "the new delivery holds question number " + std::to_string(number) + " twice";
      return false;
    }
  }

  formats::StatusFile result = fresh;
  result.examMode = old.examMode;
  result.examDuration = old.examDuration;
  result.shuffled = old.shuffled;
  result.aicpaView = old.aicpaView;
  result.moduleIncluded = old.moduleIncluded;
  result.sectionAreaIncluded = old.sectionAreaIncluded;

  UpgradeCounts tally;
  std::vector<bool> taken(size_t(newCount), false);
  std::vector<formats::QuestionRecord> list;
  for (int k = 0; k < oldCount; ++k) {
    const formats::QuestionRecord& mine = old.questions[size_t(k)];
    auto found = delivered.find(mine.originalNumber);
    if (found == delivered.end() || taken[size_t(found->second)]) {
      ++tally.dropped;
      continue;
    }
    taken[size_t(found->second)] = true;
    const formats::QuestionRecord& now = fresh.questions[size_t(found->second)];
    formats::QuestionRecord q = mine;
    q.module = now.module;
    q.area = now.area;
    q.subtopic = now.subtopic;
    q.key = now.key;
    q.textRecord = now.textRecord;
    q.reserved = now.reserved;
    q.correct = answered(q.answer) && q.answer == q.key ? 1 : 0;
    list.push_back(q);
    ++tally.kept;
  }

  if (old.shuffled) {
    // Ranks of the kept numbers, ties in list order: 1..kept.
    std::vector<size_t> byNumber(list.size());
    std::iota(byNumber.begin(), byNumber.end(), size_t(0));
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [&](size_t a, size_t b) { return list[a].number < list[b].number; });
    for (size_t rank = 0; rank < byNumber.size(); ++rank) list[byNumber[rank]].number = int16_t(rank + 1);
  } else {
    for (formats::QuestionRecord& q : list) q.number = q.originalNumber;
  }

  for (int k = 0; k < newCount; ++k) {
    if (taken[size_t(k)]) continue;
    formats::QuestionRecord q = fresh.questions[size_t(k)];
    q.number = old.shuffled ? int16_t(list.size() + 1) : q.originalNumber;
    list.push_back(q);
    ++tally.added;
  }

  std::copy(list.begin(), list.end(), result.questions.begin());
  out = result;
  counts = tally;
  return true;
}

}  // namespace authoring
