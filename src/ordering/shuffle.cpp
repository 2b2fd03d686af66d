// The shuffle's walk over the numbers: from a starting point made of a
// running offset and a random value, the next number not yet given out.
#include "ordering/shuffle.h"

#include <algorithm>
#include <array>

#include "control/run_state.h"
#include "ordering/random_source.h"
#include "ordering/sorting.h"
#include "records/exam_timing.h"

namespace ordering {

void shuffleQuestions() {
  const int32_t n = std::min<int32_t>(control::questionCount, control::kMaxQuestions);
  if (n < 1) return;
  std::array<bool, control::kMaxQuestions + 1> taken{};

  formats::TimeRecord now;
  records::readClock(now);
  RandomSource source;
  seedRandom(source, now);
  records::readClock(now);
  int32_t h = now.hundredths;

  for (int32_t i = 1; i <= n; ++i) {
    h += 61;
    const int32_t r = int32_t(nextRandom(source) * 100);
    int32_t s = (h + r) % n + 1;
    do {
      s = s % n + 1;
    } while (taken[s]);
    control::question(i).number = int16_t(s);
    taken[s] = true;
  }
  sortQuestions(1, n, kByNumber);
}

void restoreOriginalOrder() {
  const int n = std::min<int>(control::questionCount, control::kMaxQuestions);
  for (int i = 1; i <= n; ++i) control::question(i).number = control::question(i).originalNumber;
  sortQuestions(1, n, kByNumber);
}

}  // namespace ordering
