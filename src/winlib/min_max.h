// The small arithmetic helpers the window library clamps with; other
// subsystems use them too.
#pragma once

namespace winlib {

constexpr int min_int(int a, int b) { return a < b ? a : b; }
constexpr int max_int(int a, int b) { return a > b ? a : b; }
// True when low <= v <= high.
constexpr bool between(int v, int low, int high) { return low <= v && v <= high; }
// v brought into low..high; low wins when the range is empty.
constexpr int clamp_int(int v, int low, int high) { return max_int(low, min_int(v, high)); }
// Only the low byte of these arguments counts.
constexpr int low_byte(int v) { return v & 0xFF; }

}  // namespace winlib
