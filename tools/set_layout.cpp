#include "set_layout.h"

#include <algorithm>

#include "formats/question_decoder.h"

namespace authoring {

namespace {

using formats::kHighlightSwitch;
using formats::kLineLength;

// The most columns a line with a switch shows: one blank, then 76.
constexpr int kSwitchLineColumns = 76;

struct Word {
  std::string text;  // switches as character 2, '@' single
  int line = 0;
};

// Whether a raw line (switches as 2, '@' single) can be stored and shown.
bool fits(const std::string& raw, int width) {
  int switches = int(std::count(raw.begin(), raw.end(), kHighlightSwitch));
  int at = int(std::count(raw.begin(), raw.end(), '@'));
  int shown = int(raw.size()) - switches;
  if (shown > width) return false;
  if (switches == 0) return shown + at <= kLineLength;
  if (int(raw.size()) > kLineLength || shown > kSwitchLineColumns) return false;
  if (shown == kSwitchLineColumns) {
    // Nothing after the 76th shown character is written, not even a switch.
    return raw.back() != kHighlightSwitch;
  }
  return true;
}

// Turns asterisks into switches and \* into an asterisk; tracks whether an
// emphasis is open across the whole body.
std::string convertEmphasis(const std::string& text, int lineNumber, bool& open, int& openLine) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '*') {
      out += '*';
      ++i;
    } else if (text[i] == '*') {
      out += kHighlightSwitch;
      open = !open;
      if (open) openLine = lineNumber;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The stored form of a finished raw line, or false when it holds '@' and a switch.
bool storeLine(const std::string& raw, std::vector<std::string>& lines) {
  bool hasSwitch = raw.find(kHighlightSwitch) != std::string::npos;
  if (hasSwitch) {
    if (raw.find('@') != std::string::npos) return false;
    lines.push_back(raw);
    return true;
  }
  std::string stored;
  for (char c : raw) {
    stored += c;
    if (c == '@') stored += '@';
  }
  lines.push_back(stored);
  return true;
}

}  // namespace

int shownColumns(const std::string& line) {
  bool hasSwitch = line.find(kHighlightSwitch) != std::string::npos;
  int columns = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kHighlightSwitch) continue;
    if (!hasSwitch && line[i] == '@' && i + 1 < line.size() && line[i + 1] == '@') ++i;
    ++columns;
  }
  return columns;
}

bool layoutBody(const std::vector<BodyLine>& body, const LayoutStyle& style, std::vector<std::string>& lines,
                int& errorLine, std::string& error) {
  lines.clear();
  bool open = false;
  int openLine = 0;
  std::string current;       // the raw line being filled
  int currentLine = 0;       // the source line of the last word put on it
  bool lineStarted = false;  // current holds a prefix and at least one word
  bool pendingBlank = false;

  auto prefix = [&]() { return lines.empty() ? style.firstPrefix : style.restPrefix; };
  auto flush = [&]() -> bool {
    if (!lineStarted) return true;
    lineStarted = false;
    if (!storeLine(current, lines)) {
      errorLine = currentLine;
      error = "'@' cannot be shown on a line with *emphasis*";
      return false;
    }
    return true;
  };
  auto blankIfPending = [&]() -> bool {
    if (pendingBlank && !lines.empty()) {
      if (!flush()) return false;
      lines.emplace_back();
    }
    pendingBlank = false;
    return true;
  };

  for (const BodyLine& source : body) {
    std::string text = source.text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) {
      if (!flush()) return false;
      pendingBlank = true;
      continue;
    }
    if (!blankIfPending()) return false;
    std::string converted = convertEmphasis(text, source.number, open, openLine);
    if (text.size() >= 2 && text[0] == ' ' && text[1] == ' ') {
      if (!flush()) return false;
      std::string raw = prefix() + converted;
      if (!fits(raw, style.width)) {
        errorLine = source.number;
        error = "line is wider than " + std::to_string(style.width) + " columns";
        return false;
      }
      current = raw;
      currentLine = source.number;
      lineStarted = true;
      if (!flush()) return false;
      continue;
    }
    // Words of a paragraph line.
    size_t i = 0;
    while (i < converted.size()) {
      while (i < converted.size() && converted[i] == ' ') ++i;
      size_t j = i;
      while (j < converted.size() && converted[j] != ' ') ++j;
      if (j == i) break;
      std::string word = converted.substr(i, j - i);
      i = j;
      if (lineStarted && fits(current + ' ' + word, style.width)) {
        current += ' ';
        current += word;
        currentLine = source.number;
        continue;
      }
      if (!flush()) return false;
      std::string start = prefix();
      // A word too long for a line of its own is broken where the line ends.
      while (!fits(start + word, style.width)) {
        size_t take = 1;
        while (take < word.size() && fits(start + word.substr(0, take + 1), style.width)) ++take;
        current = start + word.substr(0, take);
        currentLine = source.number;
        lineStarted = true;
        if (!flush()) return false;
        word.erase(0, take);
        start = prefix();
      }
      current = start + word;
      currentLine = source.number;
      lineStarted = true;
    }
  }
  if (!flush()) return false;
  if (open) {
    errorLine = openLine;
    error = "unclosed *emphasis*";
    return false;
  }
  return true;
}

}  // namespace authoring
