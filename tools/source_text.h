// Pieces shared by the readable source formats: quoted strings, code page 437
// conversion and file:line messages.
#pragma once
#include <string>
#include <string_view>

namespace authoring {

// "file:line: message".
std::string sourceMessage(const std::string& file, int line, const std::string& message);

// The text before a comment: a '#' at the start or after a blank, outside
// double quotes, begins one.
std::string_view stripComment(std::string_view text);

// Reads a double-quoted string at the start of text (\" is a quote, \\ a
// backslash). On success rest is what follows the closing quote.
bool readQuoted(std::string_view text, std::string& value, std::string_view& rest, std::string& error);

// UTF-8 to code page 437 bytes; refuses tabs and characters without a form.
bool toCodePage(std::string_view utf8, std::string& out, std::string& error);

// Code page 437 bytes as UTF-8 for messages and dumps.
std::string fromCodePage(std::string_view bytes);

}  // namespace authoring
