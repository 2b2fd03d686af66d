#include "winlib/border_styles.h"

namespace winlib {

const std::array<BorderChars, kBorderStyles> kBorderTable = {{
    {176, 176, 176, 176, 176, 176, 176, 176},
    {177, 177, 177, 177, 177, 177, 177, 177},
    {218, 191, 192, 217, 179, 179, 196, 196},
    {201, 187, 200, 188, 186, 186, 205, 205},
    // Half blocks: lower halves on top, upper halves below, left and right
    // halves on the sides, so the frame looks solid.
    {220, 220, 223, 223, 221, 222, 220, 223},
}};

}  // namespace winlib
