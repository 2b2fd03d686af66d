// Keyboard reading for the window library and its callers.
#pragma once
#include <cstdint>

namespace winlib {

// Waits for one key without echo. An extended key (0 then its scan code)
// gives scan code + 128 (mod 256): F1 is 187, cursor-up 200.
uint8_t get_key();

// Reads and drops every key already typed ahead; returns at once when none is.
void drain_keys();

}  // namespace winlib
