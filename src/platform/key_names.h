// Key names of the headless scripts and the tests, and their DOS bytes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The bytes DOS delivers for a named key ("F1" -> 0, 59; "Enter" -> 13;
// "Ctrl-R" -> 18; "Alt-187" -> 187). Empty when the name is unknown.
std::vector<uint8_t> keyBytesForName(std::string_view name);

}  // namespace pc
