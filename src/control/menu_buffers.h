// The fixed buffers the two menus are loaded into at start-up.
#pragma once
#include <array>
#include <cstdint>

#include "formats/menu_file.h"

namespace control {

// "QTmenu", the question list's menu: 24 item records and 1,370 text bytes.
extern std::array<formats::MenuItem, formats::kQtMenuLimits.maxItems> qtMenuItems;
extern std::array<uint8_t, formats::kQtMenuLimits.maxTextBytes> qtMenuText;
// "QSmenu", the question screen's menu: 10 item records and 350 text bytes.
extern std::array<formats::MenuItem, formats::kQsMenuLimits.maxItems> qsMenuItems;
extern std::array<uint8_t, formats::kQsMenuLimits.maxTextBytes> qsMenuText;

}  // namespace control
