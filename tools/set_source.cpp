#include "set_source.h"

#include <cctype>
#include <optional>

#include "control/content_tables.h"
#include "formats/question_decoder.h"
#include "formats/status_file.h"
#include "platform/cp437.h"
#include "set_layout.h"

namespace authoring {

namespace {

constexpr int kMaxTitle = 60;
constexpr int kMaxDictionaryName = 8;
constexpr int kQuestionWidth = 78;
// The rationale window is 80 columns with a border and its lines start at
// column 2, so 77 columns are left for them; 76 keep a blank before the
// right edge of the frame, as there is one after the left edge.
constexpr int kRationaleWidth = 76;

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::optional<int> number(const std::string& s) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The UTF-8 character with 0-based index `index` in s.
std::string utf8CharAt(std::string_view s, size_t index) {
  size_t i = 0;
  for (size_t k = 0; i < s.size() && k < index; ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  size_t j = i + 1;
  while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
  return std::string(s.substr(i, j - i));
}

enum class Body { none, stem, choice, rationale };

struct RawField {
  std::string value;
  int line = 0;
  bool given = false;
};

struct Draft {
  int line = 0;
  RawField module, area, subtopic, key;
  std::vector<BodyLine> stem;
  int stemLine = 0;
  std::array<std::vector<BodyLine>, 4> choices, rationales;
  std::array<int, 4> choiceLine{}, rationaleLine{};
};

class Parser {
 public:
  Parser(const std::string& fileName, const SetOptions& options, SetSource& out)
      : fileName_(fileName), options_(options), out_(out) {}

  bool run(std::string_view text);
  const std::string& error() const { return error_; }

 private:
  bool fail(int line, const std::string& message) {
    error_ = fileName_ + ":" + std::to_string(line) + ": " + message;
    return false;
  }
  bool toCp437(const std::string& utf8, int line, std::string& out);
  bool headerLine(const std::string& raw, int line);
  bool startQuestion(int line);
  bool questionLine(const std::string& raw, int line);
  bool finishQuestion(int line);
  bool resolveModule(const RawField& f, uint8_t& module);
  bool resolveArea(const RawField& f, uint8_t& area);
  bool resolveSubtopic(const RawField& f, int area, uint8_t& subtopic);
  bool layout(const std::vector<BodyLine>& body, const LayoutStyle& style, std::vector<std::string>& lines);

  const std::string& fileName_;
  const SetOptions& options_;
  SetSource& out_;
  std::string error_;
  bool titleGiven_ = false, sectionGiven_ = false, dictionaryGiven_ = false;
  bool inQuestion_ = false;
  Draft draft_;
  Body body_ = Body::none;
  int bodyLetter_ = 0;
};

bool Parser::toCp437(const std::string& utf8, int line, std::string& out) {
  size_t bad = 0;
  if (!pc::cp437::fromUtf8(utf8, out, &bad)) {
    return fail(line, "'" + utf8CharAt(utf8, bad) + "' has no code page 437 form (or is not UTF-8)");
  }
  for (char c : out) {
    auto u = static_cast<unsigned char>(c);
    if (u == 13) return fail(line, "a carriage return in the text");
    if (c == formats::kBlockEndMarker) return fail(line, "'|' cannot be used in the text");
    if (u == 9) return fail(line, "a tab in the text (use blanks)");
    if (u == uint8_t(formats::kHighlightSwitch))
      return fail(line, "character 2 is the highlight switch; use *emphasis*");
    if (u == 0 || u == 7 || u == 8 || u == 10) return fail(line, "a control character in the text");
  }
  return true;
}

bool Parser::headerLine(const std::string& raw, int line) {
  size_t colon = raw.find(':');
  std::string name = colon == std::string::npos ? trim(raw) : trim(std::string_view(raw).substr(0, colon));
  std::string value = colon == std::string::npos ? "" : trim(std::string_view(raw).substr(colon + 1));
  if (colon == std::string::npos || (name != "title" && name != "section" && name != "dictionary")) {
    return fail(line, "expected title:, section:, dictionary: or question");
  }
  if (name == "title") {
    if (titleGiven_) return fail(line, "title given twice");
    std::string title;
    if (!toCp437(value, line, title)) return false;
    if (title.empty()) return fail(line, "the title is empty");
    if (title.size() > size_t(kMaxTitle)) return fail(line, "the title is longer than 60 characters");
    if (title.find('@') != std::string::npos) return fail(line, "the title cannot contain '@'");
    out_.title = title;
    titleGiven_ = true;
  } else if (name == "section") {
    if (sectionGiven_) return fail(line, "section given twice");
    int s = control::sectionIndexOf(value);
    if (s < 0) return fail(line, "unknown section '" + value + "' (AUD, BLW, THY or PRC)");
    out_.section = value;
    out_.sectionIndex = s;
    sectionGiven_ = true;
  } else {
    if (dictionaryGiven_) return fail(line, "dictionary given twice");
    bool ok = !value.empty() && value.size() <= size_t(kMaxDictionaryName);
    for (char c : value) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) return fail(line, "the dictionary name must be 1 to 8 letters, digits or _");
    out_.dictionary = value;
    dictionaryGiven_ = true;
  }
  return true;
}

bool Parser::startQuestion(int line) {
  if (!titleGiven_) return fail(line, "missing title: before the first question");
  if (!sectionGiven_) return fail(line, "missing section: before the first question");
  if (!dictionaryGiven_) return fail(line, "missing dictionary: before the first question");
  if (out_.questions.size() == size_t(formats::kMaxQuestions)) return fail(line, "more than 510 questions");
  draft_ = Draft{};
  draft_.line = line;
  inQuestion_ = true;
  body_ = Body::none;
  return true;
}

// Recognises `choice X:` and `rationale X:`; letter is 0 when X is not A..D.
bool letterKeyword(const std::string& raw, const char* word, int& letter, std::string& rest, char& given) {
  std::string w = word;
  if (raw.compare(0, w.size() + 1, w + " ") != 0) return false;
  size_t p = w.size() + 1;
  if (p + 1 >= raw.size() + 1 || raw.size() < p + 2 || raw[p + 1] != ':') return false;
  given = raw[p];
  letter = given >= 'A' && given <= 'D' ? given - 'A' + 1 : 0;
  rest = trim(std::string_view(raw).substr(p + 2));
  return true;
}

bool Parser::questionLine(const std::string& raw, int line) {
  std::string stripped = trim(raw);
  // Keywords stand at the start of their line.
  bool atStart = !raw.empty() && raw[0] != ' ';
  if (atStart && stripped == "end") return finishQuestion(line);
  if (atStart && stripped == "question") return fail(draft_.line, "question without end");
  int letter = 0;
  std::string rest;
  char given = 0;
  std::vector<BodyLine>* target = nullptr;
  if (raw.compare(0, 5, "stem:") == 0) {
    if (draft_.stemLine != 0) return fail(line, "stem given twice");
    draft_.stemLine = line;
    body_ = Body::stem;
    rest = trim(std::string_view(raw).substr(5));
    target = &draft_.stem;
  } else if (letterKeyword(raw, "choice", letter, rest, given)) {
    if (letter == 0) return fail(line, std::string("bad choice letter '") + given + "' (A, B, C or D)");
    if (draft_.choiceLine[letter - 1] != 0)
      return fail(line, std::string("choice ") + given + " given twice");
    draft_.choiceLine[letter - 1] = line;
    body_ = Body::choice;
    target = &draft_.choices[letter - 1];
  } else if (letterKeyword(raw, "rationale", letter, rest, given)) {
    if (letter == 0) return fail(line, std::string("bad rationale letter '") + given + "' (A, B, C or D)");
    if (draft_.rationaleLine[letter - 1] != 0) {
      return fail(line, std::string("rationale ") + given + " given twice");
    }
    draft_.rationaleLine[letter - 1] = line;
    body_ = Body::rationale;
    target = &draft_.rationales[letter - 1];
  }
  if (target != nullptr) {
    bodyLetter_ = letter;
    if (!rest.empty()) {
      BodyLine b{line, ""};
      if (!toCp437(rest, line, b.text)) return false;
      target->push_back(b);
    }
    return true;
  }
  static const char* const kFields[] = {"module", "area", "subtopic", "key"};
  for (int f = 0; f < 4; ++f) {
    std::string name = std::string(kFields[f]) + ":";
    if (raw.compare(0, name.size(), name) != 0) continue;
    RawField* field = f == 0   ? &draft_.module
                      : f == 1 ? &draft_.area
                      : f == 2 ? &draft_.subtopic
                               : &draft_.key;
    if (field->given) return fail(line, std::string(kFields[f]) + " given twice");
    field->given = true;
    field->line = line;
    field->value = trim(std::string_view(raw).substr(name.size()));
    body_ = Body::none;
    return true;
  }
  if (body_ == Body::none) {
    if (stripped.empty() || stripped[0] == '#') return true;
    return fail(line, "expected a field (module:, area:, subtopic:, key:), a text body or end");
  }
  BodyLine b{line, ""};
  if (!toCp437(raw, line, b.text)) return false;
  std::vector<BodyLine>& bodyLines = body_ == Body::stem     ? draft_.stem
                                     : body_ == Body::choice ? draft_.choices[bodyLetter_ - 1]
                                                             : draft_.rationales[bodyLetter_ - 1];
  bodyLines.push_back(b);
  return true;
}

bool Parser::resolveModule(const RawField& f, uint8_t& module) {
  if (auto n = number(f.value)) {
    if (*n >= 1 && *n <= control::kModuleCount) {
      module = uint8_t(*n);
      return true;
    }
  } else {
    std::string want = upper(f.value);
    for (int m = 1; m <= control::kModuleCount; ++m) {
      if (!want.empty() && trim(control::moduleCode[m]) == want) {
        module = uint8_t(m);
        return true;
      }
    }
  }
  return fail(f.line, "unknown module '" + f.value + "'");
}

bool Parser::resolveArea(const RawField& f, uint8_t& area) {
  const control::SectionInfo& s = control::kSections[out_.sectionIndex];
  int count = s.lastArea - s.firstArea + 1;
  if (auto n = number(f.value)) {
    if (*n >= 1 && *n <= count) {
      area = uint8_t(*n + s.areaOffset);
      return true;
    }
  } else {
    std::string want = upper(f.value);
    for (int k = s.firstArea; k <= s.lastArea; ++k) {
      if (!want.empty() && trim(control::outline[control::areaFirstRow[k]].code) == want) {
        area = uint8_t(k);
        return true;
      }
    }
  }
  return fail(f.line, "unknown area '" + f.value + "' of section " + out_.section);
}

bool Parser::resolveSubtopic(const RawField& f, int area, uint8_t& subtopic) {
  int first = control::areaFirstRow[area];
  int last = area == control::kAreaCount ? control::kOutlineRows - 1 : control::areaFirstRow[area + 1] - 1;
  if (f.value == "none") {
    subtopic = 0;
    return true;
  }
  if (auto n = number(f.value)) {
    if (*n >= 1 && *n <= last - first) {
      subtopic = uint8_t(*n);
      return true;
    }
  } else {
    std::string want = upper(f.value);
    for (int row = first + 1; row <= last; ++row) {
      if (!want.empty() && trim(control::outline[row].code) == want) {
        subtopic = uint8_t(row - first);
        return true;
      }
    }
  }
  return fail(f.line, "unknown sub-topic '" + f.value + "' of area " + trim(control::outline[first].code));
}

bool Parser::layout(const std::vector<BodyLine>& body, const LayoutStyle& style,
                    std::vector<std::string>& lines) {
  int errorLine = 0;
  std::string message;
  if (!layoutBody(body, style, lines, errorLine, message)) return fail(errorLine, message);
  return true;
}

bool Parser::finishQuestion(int line) {
  inQuestion_ = false;
  body_ = Body::none;
  SetQuestion q;
  q.sourceLine = draft_.line;
  if (!draft_.module.given) return fail(draft_.line, "question has no module:");
  if (!draft_.area.given) return fail(draft_.line, "question has no area:");
  if (!draft_.key.given) return fail(draft_.line, "question has no key:");
  if (!resolveModule(draft_.module, q.module)) return false;
  if (!resolveArea(draft_.area, q.area)) return false;
  if (draft_.subtopic.given && !resolveSubtopic(draft_.subtopic, q.area, q.subtopic)) return false;
  std::string key = upper(draft_.key.value);
  if (key.size() != 1 || key[0] < 'A' || key[0] > 'D') {
    return fail(draft_.key.line, "bad key letter '" + draft_.key.value + "' (A, B, C or D)");
  }
  q.key = key[0];
  if (draft_.stemLine == 0) return fail(draft_.line, "question has no stem:");
  for (int i = 0; i < 4; ++i) {
    if (draft_.choiceLine[i] == 0)
      return fail(draft_.line, std::string("question has no choice ") + char('A' + i));
  }
  for (int i = 0; i < 4; ++i) {
    if (draft_.rationaleLine[i] == 0) {
      return fail(draft_.line, std::string("question has no rationale ") + char('A' + i));
    }
  }
  std::vector<std::string> lines;
  if (!layout(draft_.stem, {"", "", kQuestionWidth}, lines)) return false;
  if (lines.empty()) return fail(draft_.stemLine, "the stem is empty");
  q.questionLines = lines;
  q.questionLines.emplace_back();
  for (int i = 0; i < 4; ++i) {
    std::string prefix = std::string(1, char('A' + i)) + ". ";
    if (!layout(draft_.choices[i], {prefix, "   ", kQuestionWidth}, lines)) return false;
    if (lines.empty())
      return fail(draft_.choiceLine[i], std::string("choice ") + char('A' + i) + " is empty");
    q.questionLines.insert(q.questionLines.end(), lines.begin(), lines.end());
  }
  if (int(q.questionLines.size()) > options_.maxQuestionLines) {
    return fail(draft_.line, "the question part has " + std::to_string(q.questionLines.size()) +
                                 " lines, at most " + std::to_string(options_.maxQuestionLines));
  }
  for (int i = 0; i < 4; ++i) {
    if (!layout(draft_.rationales[i], {"", "", kRationaleWidth}, q.rationaleLines[i])) return false;
    if (q.rationaleLines[i].empty()) {
      return fail(draft_.rationaleLine[i], std::string("rationale ") + char('A' + i) + " is empty");
    }
    if (q.rationaleLines[i].size() > size_t(formats::kMaxBlockLines)) {
      return fail(draft_.rationaleLine[i], std::string("rationale ") + char('A' + i) + " has " +
                                               std::to_string(q.rationaleLines[i].size()) +
                                               " lines, at most 22");
    }
  }
  (void)line;
  out_.questions.push_back(std::move(q));
  return true;
}

bool Parser::run(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string raw(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();  // a CR LF line end
    if (raw.find('\r') != std::string::npos) return fail(lineNumber, "a carriage return in the text");
    if (inQuestion_) {
      if (!questionLine(raw, lineNumber)) return false;
      continue;
    }
    std::string stripped = trim(raw);
    if (stripped.empty() || stripped[0] == '#') continue;
    if (raw == "question" || stripped == "question") {
      if (!startQuestion(lineNumber)) return false;
      continue;
    }
    if (!out_.questions.empty() || inQuestion_) return fail(lineNumber, "expected question");
    if (!headerLine(raw, lineNumber)) return false;
  }
  if (inQuestion_) return fail(draft_.line, "question without end");
  if (!titleGiven_) return fail(1, "missing title:");
  if (!sectionGiven_) return fail(1, "missing section:");
  if (!dictionaryGiven_) return fail(1, "missing dictionary:");
  if (out_.questions.empty()) return fail(lineNumber == 0 ? 1 : lineNumber, "the set has no questions");
  return true;
}

}  // namespace

bool parseSetSource(std::string_view text, const std::string& fileName, const SetOptions& options,
                    SetSource& out, std::string& error) {
  out = SetSource{};
  Parser parser(fileName, options, out);
  if (parser.run(text)) return true;
  error = parser.error();
  return false;
}

std::string questionPlainText(const SetQuestion& question) {
  std::string text;
  for (size_t i = 0; i < question.questionLines.size(); ++i) {
    if (i > 0) text += formats::kLineSeparator;
    text += question.questionLines[i];
  }
  text += formats::kBlockEndMarker;
  for (int b = 0; b < 4; ++b) {
    text += char('A' + b);
    for (const std::string& line : question.rationaleLines[b]) {
      text += formats::kLineSeparator;
      text += line;
    }
    text += formats::kBlockEndMarker;
  }
  return text;
}

}  // namespace authoring
