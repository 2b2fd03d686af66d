// Printing the current window's text.
#pragma once
#include <functional>
#include <string_view>

namespace winlib {

// Where printed text goes; the printer at LPT1 by default.
using PrintSink = std::function<void(std::string_view)>;

// Sends the characters of the current window's interior, as the screen shows
// them, one line per row ending in CR LF: trailing blanks are dropped, a run
// of blank rows becomes one empty line, attributes are dropped. The cursor's
// place and size are kept. A printer failure ends the program (run-time
// failure of the device).
void print_window(const PrintSink& sink);
void print_window();

}  // namespace winlib
