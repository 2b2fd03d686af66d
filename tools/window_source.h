// The readable source of one window (a *.window file) and its way back.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "formats/window_library.h"

namespace authoring {

// Parses one window source. On failure errors receives "file:line: message"
// lines and the result is not to be used. nameLine is the line of `name:`.
bool parseWindowSource(const std::string& file, std::string_view text, formats::NamedWindow& window,
                       int& nameLine, std::vector<std::string>& errors);

// A window as source text that compiles back to the same image bytes: its
// fields, and its picture with colour escapes wherever a cell's attribute
// differs from the window's (border drawn into the picture, frame: none).
std::string windowToSource(const formats::NamedWindow& window);

}  // namespace authoring
