// Storage of the menu buffers.
#include "control/menu_buffers.h"

namespace control {

// Holds the items and text of both menus in zero-initialised static arrays sized by the menu
// format's limits.
std::array<formats::MenuItem, formats::kQtMenuLimits.maxItems> qtMenuItems{};
std::array<uint8_t, formats::kQtMenuLimits.maxTextBytes> qtMenuText{};
std::array<formats::MenuItem, formats::kQsMenuLimits.maxItems> qsMenuItems{};
std::array<uint8_t, formats::kQsMenuLimits.maxTextBytes> qsMenuText{};

}  // namespace control
