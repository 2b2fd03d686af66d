// Pieces shared by the readable source formats.
#include "source_text.h"

#include "platform/cp437.h"

namespace authoring {

std::string sourceMessage(const std::string& file, int line, const std::string& message) {
  return file + ":" + std::to_string(line) + ": " + message;
}

std::string_view stripComment(std::string_view text) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
      return text.substr(0, i);
    }
  }
  return text;
}

bool readQuoted(std::string_view text, std::string& value, std::string_view& rest, std::string& error) {
  if (text.empty() || text[0] != '"') {
    error = "expected a string in double quotes";
    return false;
  }
  value.clear();
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      rest = text.substr(i + 1);
      return true;
    }
    if (c == '\\') {
      if (i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
        value += text[++i];
        continue;
      }
      error = "a backslash in a string must be followed by \" or \\";
      return false;
    }
    value += c;
  }
  error = "string without its closing quote";
  return false;
}

bool toCodePage(std::string_view utf8, std::string& out, std::string& error) {
  size_t bad = 0;
  if (!pc::cp437::fromUtf8(utf8, out, &bad)) {
    error = "character " + std::to_string(bad + 1) + " is not valid UTF-8 or has no code page 437 form";
    return false;
  }
  size_t tab = out.find('\t');
  if (tab != std::string::npos) {
    error = "tab at character " + std::to_string(tab + 1) + " (use blanks)";
    return false;
  }
  return true;
}

std::string fromCodePage(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    uint8_t b = uint8_t(c);
    if (b >= 32 && b < 127)
      out += c;
    else
      out += pc::cp437::toUtf8(b);
  }
  return out;
}

}  // namespace authoring
