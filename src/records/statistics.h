// Statistics of the loaded set: questions taken in EXAM mode, correct
// answers and percentages by module, the exam's duration and average time.
#pragma once
#include <array>
#include <cstdint>

#include "formats/status_file.h"

namespace records {

inline constexpr int kStatisticsModules = 44;

// The figures last computed; index 0 of the counters counts questions whose
// module is 0, which are never totalled or shown.
struct Statistics {
  std::array<int16_t, kStatisticsModules + 1> moduleAsked{};
  std::array<int16_t, kStatisticsModules + 1> moduleCorrect{};
  std::array<double, kStatisticsModules + 1> modulePercent{};  // 1..44
  formats::BitSet modulesTaken;                                // modules 1..44 with a question taken
  int16_t totalAsked = 0;
  int16_t totalCorrect = 0;
  double totalPercent = 0;
};

// The single instance; the average time is examTimers.averageTime.
extern Statistics statistics;

// Recomputes every figure from positions 1..questionCount of the question
// table (held to its size), whatever the filters: only questions with
// examTaken count, a module above 44 not at all. The average time is
// examDuration over the questions taken (zero when none was).
void computeStatistics();

// Shows the statistics screen in "stats", offers printing it (F10), waits for
// one key and takes the screen away; the window current before is current
// again. With more than 27 modules taken, the 27th row sums up the rest.
void showStatistics();

// Saves the status, then prints the statistics window's text.
void printStatistics();

}  // namespace records
