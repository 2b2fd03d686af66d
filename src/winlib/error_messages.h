// The window library's numbered error messages.
#pragma once
#include <array>
#include <string_view>

namespace winlib {

inline constexpr int kErrorCount = 27;

// Message n at [n - 1]; every message starts with a blank and names the
// operation that reports it.
extern const std::array<std::string_view, kErrorCount> kErrorMessages;

// The message of a number, or an empty text for a number outside 1-27.
std::string_view error_message(int number);

}  // namespace winlib
