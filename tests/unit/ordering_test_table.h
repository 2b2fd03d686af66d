// A known question table for the ordering and list unit tests: the global
// table and run state set from a list of records and put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "control/run_state.h"

namespace ordering_test {

using control::QuestionRecord;

// Record for question n (delivered number n) of module m and area a.
inline QuestionRecord record(int n, int module = 1, int area = 1) {
  QuestionRecord q;
  q.number = int16_t(n);
  q.originalNumber = int16_t(n);
  q.textRecord = int16_t(100 + n);
  q.module = uint8_t(module);
  q.area = uint8_t(area);
  return q;
}

inline formats::TimeRecord hundredths(int h) {
  return {int16_t(h / 360000), int16_t(h / 6000 % 60), int16_t(h / 100 % 60), int16_t(h % 100)};
}

// Installs the records as positions 1..n with everything included in Module
// view; the previous run state comes back at the end of the test.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTable_ = control::questionTable;
    savedCount_ = control::questionCount;
    savedView_ = control::aicpaView;
    savedModules_ = control::moduleIncluded;
    savedAreas_ = control::areaIncluded;
    savedSectionAreas_ = control::sectionAreaIncluded;
    savedSection_ = control::sectionIndex;
    savedCurrent_ = control::currentIndex;
  }
  void TearDown() override {
    control::questionTable = savedTable_;
    control::questionCount = savedCount_;
    control::aicpaView = savedView_;
    control::moduleIncluded = savedModules_;
    control::areaIncluded = savedAreas_;
    control::sectionAreaIncluded = savedSectionAreas_;
    control::sectionIndex = savedSection_;
    control::currentIndex = savedCurrent_;
  }

  void install(const std::vector<QuestionRecord>& records) {
    control::questionTable = {};
    for (size_t i = 0; i < records.size(); ++i) control::questionTable[i] = records[i];
    control::questionCount = int16_t(records.size());
    control::aicpaView = 0;
    control::moduleIncluded = {};
    for (int m = 1; m <= 44; ++m) control::moduleIncluded.add(m);
    control::areaIncluded = {};
    control::currentIndex = 1;
  }

  // The delivered numbers of positions 1..questionCount, in table order.
  static std::vector<int> order() {
    std::vector<int> out;
    for (int p = 1; p <= control::questionCount; ++p) out.push_back(control::question(p).originalNumber);
    return out;
  }
  static std::vector<int> numbers() {
    std::vector<int> out;
    for (int p = 1; p <= control::questionCount; ++p) out.push_back(control::question(p).number);
    return out;
  }

 private:
  std::array<QuestionRecord, control::kMaxQuestions> savedTable_{};
  int16_t savedCount_ = 0;
  uint8_t savedView_ = 0;
  formats::BitSet savedModules_, savedAreas_;
  std::array<formats::BitSet, 4> savedSectionAreas_{};
  uint8_t savedSection_ = 0;
  int16_t savedCurrent_ = 0;
};

}  // namespace ordering_test
