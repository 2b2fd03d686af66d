// Reports of the window library's errors: the numbered message on screen
// row 12 over whatever is there, a bell, a wait for Enter, and row 12 and the
// console region put back as they were. Never fatal; the caller returns
// without effect afterwards.
#pragma once
#include <string_view>

namespace winlib {

inline constexpr int kErrorRow = 12;
inline constexpr int kErrorColumns = 79;  // column 80 is never touched

// Shows message number (1-27; another number shows no message) followed by
// " <ret>", waits for Enter and restores the screen.
void wlib_error(int number);

// As wlib_error, with a blank and the quoted name between the message and
// " <ret>" (error 11 of get_window).
void wlib_error_named(int number, std::string_view name);

}  // namespace winlib
