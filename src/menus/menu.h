// Pop-up menus read from menu files into fixed buffers.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "formats/menu_file.h"

namespace menus {

// Reads name + ".str" into items (record 0 first) and name + ".txt" into
// text (byte 1 first); the rest of both buffers is zeroed. A file that cannot
// be opened or read ends the program with its DOS code; an empty file, one
// larger than its buffer, or a menu whose chains leave the records, loop, are
// shared or nest deeper than six levels, or whose strings lie outside the
// text, ends it with a read error (100). Nothing is read past a buffer.
void loadMenu(std::string_view name, std::span<formats::MenuItem> items, std::span<uint8_t> text);

// Runs a menu over loaded buffers in the windows "menu" and "explanation":
// Left/Right move along the bar (wrapping), Enter chooses, a letter chooses
// the first item holding it as a capital at once, Esc or '/' leaves a level.
// Returns the key code of the chosen item with "message" current, or 0 when
// the user left the top menu, with the window current before the call
// current again; both menu windows are off the screen either way.
uint8_t runMenu(std::span<const formats::MenuItem> items, std::span<const uint8_t> text);

}  // namespace menus
