// Window frames.
#pragma once
#include <cstdint>

namespace winlib {

// Frames the rectangle in the attribute with the style's characters. left is
// clamped to 1..78, top to 1..23, width to 3..(81 - left), height to
// 3..(26 - top) and style to 1..5. The cursor ends where it started.
void draw_border(int left, int top, int width, int height, int style, uint8_t attribute);

}  // namespace winlib
