// A 64-bit linear congruential generator; each value is taken from the high
// 53 bits of the state after a SplitMix-style scramble, so consecutive seeds
// that differ only in the hundredths still give unrelated sequences.
#include "ordering/random_source.h"

namespace ordering {
namespace {

uint64_t scramble(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace

void seedRandom(RandomSource& source, const formats::TimeRecord& t) {
  const uint64_t hundredths =
      ((uint64_t(uint16_t(t.hours)) * 60 + uint16_t(t.minutes)) * 60 + uint16_t(t.seconds)) * 100 +
      uint16_t(t.hundredths);
  source.state = scramble(hundredths + 0x9e3779b97f4a7c15ULL);
}

double nextRandom(RandomSource& source) {
  source.state = source.state * 6364136223846793005ULL + 1442695040888963407ULL;
  return double(scramble(source.state) >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace ordering
