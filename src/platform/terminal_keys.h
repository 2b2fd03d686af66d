// Terminal keys to the bytes DOS delivers.
#pragma once
#include <cstdint>
#include <vector>

namespace pc::terminal {

// The DOS bytes for a key as ncurses reports it: isKeyCode is true for
// ncurses' KEY_ codes, false for a character (wide). Empty when the key has
// no PC form (it is dropped).
std::vector<uint8_t> dosBytesForKey(bool isKeyCode, int key);

}  // namespace pc::terminal
