// The shuffle's pseudo-random source: deterministic for a given seed, values
// uniform in [0, 1).
#pragma once
#include <cstdint>

#include "formats/status_file.h"

namespace ordering {

struct RandomSource {
  uint64_t state = 0;
};

// Seeds the source from a time of day (hours, minutes, seconds, hundredths):
// the same reading always gives the same sequence.
void seedRandom(RandomSource& source, const formats::TimeRecord& timeOfDay);

// The next value, uniform in [0, 1).
double nextRandom(RandomSource& source);

}  // namespace ordering
