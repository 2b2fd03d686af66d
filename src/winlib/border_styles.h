// The frame characters of the five border styles (code page 437).
#pragma once
#include <array>
#include <cstdint>

namespace winlib {

struct BorderChars {
  uint8_t top_left, top_right, bottom_left, bottom_right;
  uint8_t left_edge, right_edge, top_edge, bottom_edge;
};

inline constexpr int kBorderStyles = 5;

// Indexed by style - 1: light shade, medium shade, single line, double line,
// half blocks.
extern const std::array<BorderChars, kBorderStyles> kBorderTable;

}  // namespace winlib
