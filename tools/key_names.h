// Names of the key codes a menu item may return, as written in menu sources.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace authoring {

// The code of a key name (F1..F10, Home, End, PgUp, PgDn, Up, Down, Left,
// Right, Enter, Esc, Space, Ctrl-A..Ctrl-Z, one printable character, #nnn).
bool keyCodeOf(std::string_view name, uint8_t& code);

// The name a code is written with: a named key, a printable character or #nnn.
std::string keyNameOf(uint8_t code);

}  // namespace authoring
