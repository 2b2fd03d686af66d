// Menu sources: one item per line, sub-menus by indentation of two blanks.
#include "menu_source.h"

#include <algorithm>
#include <cstdlib>

#include "formats/markup.h"
#include "key_names.h"
#include "source_text.h"
#include "tool_io.h"

namespace authoring {

namespace {

constexpr const char* kNoItemsUnder = "item without \"= KEY\" opens a sub-menu but has no items under it";

struct Line {
  int number;
  int level;
  formats::MenuNode node;
  bool final;
};

bool parseItemLine(std::string_view content, formats::MenuNode& node, bool& final, std::string& error) {
  std::string label, description;
  std::string_view rest;
  if (!readQuoted(content, label, rest, error)) return false;
  rest = trim(rest);
  if (!readQuoted(rest, description, rest, error)) {
    error = "description: " + error;
    return false;
  }
  rest = trim(rest);
  final = false;
  if (!rest.empty() && rest[0] == '=') {
    rest = trim(rest.substr(1));
    size_t end = rest.find_first_of(" \t");
    std::string_view key = rest.substr(0, end);
    if (key.empty() || !keyCodeOf(key, node.keyCode)) {
      error = "unknown key \"" + std::string(key) + "\"";
      return false;
    }
    if (node.keyCode == 0) {
      error = "key code 0 would choose nothing";
      return false;
    }
    final = true;
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
  }
  if (!rest.empty() && rest[0] != '#') {
    error = "unexpected \"" + std::string(rest) + "\" after the item";
    return false;
  }
  for (auto [text, what] : {std::pair{&label, "label"}, std::pair{&description, "description"}}) {
    std::string bytes;
    if (!toCodePage(*text, bytes, error)) {
      error = std::string(what) + ": " + error;
      return false;
    }
    if (bytes.size() > 255) {
      error = std::string(what) + " longer than 255 characters";
      return false;
    }
    int markupError = formats::convertMarkup(bytes, 0).error;
    if (markupError) {
      error = std::string(what) + ":" + formats::markupErrorMessage(markupError);
      return false;
    }
    *text = bytes;
  }
  if (formats::markupWidth(label) == 0) {
    error = "empty label";
    return false;
  }
  node.label = label;
  node.description = description;
  return true;
}

// Builds the children of the item at level-1 from lines[at..] of this level.
size_t attach(std::vector<Line>& lines, size_t at, int level, std::vector<formats::MenuNode>& out) {
  while (at < lines.size() && lines[at].level == level) {
    Line& l = lines[at++];
    at = attach(lines, at, level + 1, l.node.children);
    out.push_back(std::move(l.node));
  }
  return at;
}

void emit(const std::vector<formats::MenuNode>& menu, int level, std::string& out) {
  auto quote = [](const std::string& bytes) {
    std::string s = "\"";
    for (char c : fromCodePage(bytes)) {
      if (c == '"' || c == '\\') s += '\\';
      s += c;
    }
    return s + "\"";
  };
  for (const formats::MenuNode& n : menu) {
    out += std::string(size_t(2 * level), ' ') + quote(n.label) + " " + quote(n.description);
    if (n.children.empty()) out += " = " + keyNameOf(n.keyCode);
    out += "\n";
    emit(n.children, level + 1, out);
  }
}

}  // namespace

bool parseMenuSource(const std::string& file, std::string_view text, std::vector<formats::MenuNode>& top,
                     std::vector<std::string>& errors) {
  size_t errorsBefore = errors.size();
  std::vector<std::string> raw = splitLines(text);
  std::vector<Line> lines;
  for (size_t i = 0; i < raw.size(); ++i) {
    int number = int(i) + 1;
    std::string_view content = raw[i];
    size_t blanks = content.find_first_not_of(' ');
    if (blanks == std::string_view::npos) continue;
    if (content[blanks] == '#') continue;
    if (content[blanks] == '\t') {
      errors.push_back(sourceMessage(file, number, "indent with blanks, not tabs"));
      continue;
    }
    if (blanks % 2) {
      errors.push_back(sourceMessage(
          file, number, "indentation of " + std::to_string(blanks) + " blanks; a level is two blanks"));
      continue;
    }
    Line l{number, int(blanks / 2), {}, false};
    std::string error;
    if (!parseItemLine(trim(content), l.node, l.final, error)) {
      errors.push_back(sourceMessage(file, number, error));
      l.final = true;  // kept as a final choice so that the lines around it are judged as meant
      lines.push_back(std::move(l));
      continue;
    }
    std::string problem;
    if (lines.empty()) {
      if (l.level != 0) problem = "the first item must not be indented";
    } else {
      const Line& above = lines.back();
      if (l.level > above.level + 1)
        problem = "indented more than one level below the item above";
      else if (l.level == above.level + 1 && above.final)
        problem = "the item above is a final choice (= KEY) and opens no sub-menu";
      else if (l.level <= above.level && !above.final)
        errors.push_back(sourceMessage(file, above.number, kNoItemsUnder));
    }
    if (problem.empty() && l.level >= formats::kMaxMenuLevels)
      problem = "menus nest at most " + std::to_string(formats::kMaxMenuLevels) + " levels deep";
    if (!problem.empty()) errors.push_back(sourceMessage(file, number, problem));
    lines.push_back(std::move(l));
  }
  if (!lines.empty() && !lines.back().final)
    errors.push_back(sourceMessage(file, lines.back().number, kNoItemsUnder));
  if (lines.empty() && errors.size() == errorsBefore)
    errors.push_back(sourceMessage(file, int(raw.size()), "the menu has no items"));
  if (errors.size() > errorsBefore) {
    // Messages in line order (a missing sub-menu is only seen at the next item).
    auto lineOf = [&file](const std::string& m) { return std::atoi(m.c_str() + file.size() + 1); };
    std::stable_sort(errors.begin() + long(errorsBefore), errors.end(),
                     [&](const std::string& a, const std::string& b) { return lineOf(a) < lineOf(b); });
    return false;
  }
  top.clear();
  attach(lines, 0, 0, top);
  return true;
}

std::string menuToSource(const std::vector<formats::MenuNode>& top) {
  std::string out;
  emit(top, 0, out);
  return out;
}

int menuDepth(const std::vector<formats::MenuNode>& menu) {
  int deepest = 0;
  for (const formats::MenuNode& n : menu) deepest = std::max(deepest, menuDepth(n.children));
  return menu.empty() ? 0 : 1 + deepest;
}

}  // namespace authoring
