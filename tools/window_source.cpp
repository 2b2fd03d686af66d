// Window sources: fields, picture and frame.
#include "window_source.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "source_text.h"
#include "tool_io.h"

namespace authoring {

namespace {

using formats::Cell;
using formats::WindowImage;

// Border characters by style 1..5: top-left, top-right, bottom-left,
// bottom-right, left edge, right edge, top edge, bottom edge.
constexpr uint8_t kBorders[5][8] = {
    {176, 176, 176, 176, 176, 176, 176, 176}, {177, 177, 177, 177, 177, 177, 177, 177},
    {218, 191, 192, 217, 179, 179, 196, 196}, {201, 187, 200, 188, 186, 186, 205, 205},
    {220, 220, 223, 223, 221, 222, 220, 223},
};

// Turns the text of a window source into a WindowImage and back. parseWindowSource first collects
// the fields up to "picture:", then checks them in an order that settles size, border and colours
// before anything that depends on the interior or the attribute, and last converts the picture
// rows to cells and paints the frame over them. This struct carries the file name, the current
// line and the caller's error list, so line must be set before error or numbers is called.
// windowToSource goes the other way and draws the border as ordinary picture text.
struct Parser {
  std::string file;
  std::vector<std::string>& errors;
  int line = 0;

  void error(const std::string& message) { errors.push_back(sourceMessage(file, line, message)); }

  // Reads count integers, each within lo..hi.
  bool numbers(std::string_view value, int count, std::vector<long>& out, long lo, long hi) {
    // Callers reuse one vector for all fields. After a false return it may hold some of the
    // numbers, so its contents count only on true.
    out.clear();
    while (!value.empty()) {
      value = trim(value);
      size_t end = value.find_first_of(" \t");
      std::string_view word = value.substr(0, end);
      long v;
      if (!parseInt(word, v)) {
        error("\"" + std::string(word) + "\" is not a number");
        return false;
      }
      if (v < lo || v > hi) {
        error(std::to_string(v) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
        return false;
      }
      out.push_back(v);
      // After the last word end is npos, and substr would throw on it. The trim that follows drops
      // trailing blanks, so the loop ends instead of trying to parse an empty word.
      value = end == std::string_view::npos ? std::string_view() : value.substr(end);
      value = trim(value);
    }
    if (int(out.size()) != count) {
      error("expected " + std::to_string(count) + (count == 1 ? " number" : " numbers"));
      return false;
    }
    return true;
  }
};

// Needs a border style of 1 to 5, since it indexes kBorders, cells already sized to width times
// height, and a title at most W - 2 cells wide. parseWindowSource checks all of this before
// calling.
void paintFrame(WindowImage& w, const std::string& title) {
  const uint8_t* b = kBorders[w.borderStyle() - 1];
  uint8_t a = w.attribute();
  int W = w.width, H = w.height;
  auto put = [&](int col, int row, uint8_t ch) { w.cells[size_t(row * W + col)] = formats::makeCell(ch, a); };
  // The edge loops leave out the corners, which have characters of their own and are set
  // afterwards.
  for (int c = 1; c < W - 1; ++c) {
    put(c, 0, b[6]);
    put(c, H - 1, b[7]);
  }
  for (int r = 1; r < H - 1; ++r) {
    put(0, r, b[4]);
    put(W - 1, r, b[5]);
  }
  put(0, 0, b[0]);
  put(W - 1, 0, b[1]);
  put(0, H - 1, b[2]);
  put(W - 1, H - 1, b[3]);
  formats::MarkupResult t = formats::convertMarkup(title, a);
  // Centres the title on the top edge; an odd spare cell falls to the right. With W = 20 and 7
  // cells, start is 6, leaving 6 cells before the title and 7 after. The width limit keeps start
  // at 1 or more, so the corners survive.
  int start = (W - int(t.cells.size())) / 2;
  for (size_t k = 0; k < t.cells.size(); ++k) w.cells[size_t(start) + k] = t.cells[k];
}

}  // namespace

bool parseWindowSource(const std::string& file, std::string_view text, formats::NamedWindow& window,
                       int& nameLine, std::vector<std::string>& errors) {
  // The list may already hold messages from other sources, so success is judged by growth since
  // this point and not by whether the list is empty.
  size_t errorsBefore = errors.size();
  Parser p{file, errors};
  std::vector<std::string> lines = splitLines(text);
  std::map<std::string, std::pair<int, std::string>> fields;  // key -> line, value
  std::vector<std::pair<int, std::string>> savePointLines;
  size_t pictureAt = 0;  // index of the first picture line
  bool havePicture = false;
  const std::set<std::string> known = {"name",     "size",  "position", "border",    "colours",
                                       "standout", "kind",  "cursor",   "savepoint", "savepoints",
                                       "extra",    "frame", "title"};
  for (size_t i = 0; i < lines.size() && !havePicture; ++i) {
    p.line = int(i) + 1;
    // Comments are stripped in the field section and after "end", but not in picture rows, where
    // the same characters may be part of the drawing.
    std::string_view content = trim(stripComment(lines[i]));
    if (content.empty()) continue;
    if (content == "picture:") {
      havePicture = true;
      // pictureAt is a zero-based index into lines, while p.line counts from 1. The picture code
      // below converts between them with + 1.
      pictureAt = i + 1;
      break;
    }
    size_t colon = content.find(':');
    if (colon == std::string_view::npos) {
      p.error("expected \"field: value\" or \"picture:\"");
      continue;
    }
    std::string key(trim(content.substr(0, colon)));
    std::string value(trim(content.substr(colon + 1)));
    // Only "savepoint" may be repeated, and its lines keep their order. Of any other field given
    // twice, the first value stays and the second is reported.
    if (!known.count(key)) {
      p.error("unknown field \"" + key + "\"");
    } else if (key == "savepoint") {
      savePointLines.emplace_back(p.line, value);
    } else if (fields.count(key)) {
      p.error("field \"" + key + "\" given twice (first on line " + std::to_string(fields[key].first) + ")");
    } else {
      fields[key] = {p.line, value};
    }
  }
  if (!havePicture) {
    p.line = int(lines.size());
    p.error("no \"picture:\" section");
    return false;
  }
  for (const char* required : {"name", "size"}) {
    if (!fields.count(required)) {
      p.line = 1;
      p.error(std::string("missing field \"") + required + "\"");
    }
  }
  // Going on without name or size would dereference a null pointer, since both are read below
  // without a test.
  if (errors.size() > errorsBefore) return false;

  WindowImage w;
  std::vector<long> v;
  // Besides finding the value, this moves p.line to the field's own line, so errors reported next
  // point there. An absent field returns null and leaves p.line alone.
  auto field = [&](const char* key) -> const std::string* {
    auto f = fields.find(key);
    if (f == fields.end()) return nullptr;
    p.line = f->second.first;
    return &f->second.second;
  };
  // name
  const std::string* s = field("name");
  // Valid only straight after field("name"), which has just set p.line.
  nameLine = p.line;
  std::string name = *s;
  if (name.empty() || name.size() > size_t(formats::kMaxWindowNameLength)) {
    p.error("window name \"" + name + "\" must have 1 to 12 characters");
  } else if (std::any_of(name.begin(), name.end(), [](char c) { return c <= ' ' || c > '~' || c == '"'; })) {
    p.error("window name \"" + name + "\" must be printable ASCII without blanks or quotes");
  }
  window.name = formats::windowNameKey(name);
  // numbers has one range for both values, so the height passes up to 80 there and gets its limit
  // of 25 separately.
  if (p.numbers(*field("size"), 2, v, 1, 80)) {
    if (v[1] > 25) p.error("height " + std::to_string(v[1]) + " outside 1..25");
    w.width = uint8_t(v[0]);
    w.height = uint8_t(v[1]);
  }
  if ((s = field("position")) && p.numbers(*s, 2, v, 1, 80)) {
    w.left = uint8_t(v[0]);
    w.top = uint8_t(v[1]);
    // Columns and rows count from 1, so the last column is left + width - 1. A window 12 wide at
    // column 70 would end at 81 and is refused.
    if (w.left + w.width - 1 > 80 || w.top + w.height - 1 > 25)
      p.error("a " + std::to_string(w.width) + " x " + std::to_string(w.height) + " window at " +
              std::to_string(w.left) + "," + std::to_string(w.top) + " runs off the 80 x 25 screen");
  }
  int border = 0;
  if ((s = field("border")) && p.numbers(*s, 1, v, 0, 5)) border = int(v[0]);
  // Below 3 x 3 a border would leave no interior cell.
  if (border && (w.width < 3 || w.height < 3)) p.error("a framed window needs at least 3 x 3 cells");
  long fg = 7, bg = 0;
  if ((s = field("colours")) && p.numbers(*s, 2, v, 0, 15)) {
    fg = v[0];
    bg = v[1];
    if (bg > 7) p.error("background " + std::to_string(bg) + " outside 0..7 (use standout: on for bit 7)");
  }
  bool standout = false;
  if ((s = field("standout"))) {
    if (*s == "on")
      standout = true;
    else if (*s != "off")
      p.error("standout must be on or off");
  }
  uint16_t kind = 0;
  if ((s = field("kind"))) {
    if (*s == "temporary")
      kind = formats::kTemporaryFlag;
    else if (*s == "disposable")
      kind = formats::kDisposableFlag;
    else if (*s != "normal")
      p.error("kind must be normal, temporary or disposable");
  }
  // Foreground takes bits 0 to 3, background bits 4 to 6 and standout bit 7: 15 on 1 with standout
  // gives 0x0F + 0x10 + 0x80 = 0x9F. This byte then becomes the high byte of flags.
  uint8_t attribute = uint8_t((fg & 15) | ((bg & 7) << 4) | (standout ? 0x80 : 0));
  w.flags = uint16_t(border | kind | (attribute << 8));
  // Read only now that width, height and flags are set. The cursor, savepoint and @P checks below
  // all measure against these two values.
  int iw = w.interiorWidth(), ih = w.interiorHeight();
  if ((s = field("cursor")) && p.numbers(*s, 3, v, 0, 255)) {
    if (v[0] < 1 || v[0] > iw || v[1] < 1 || v[1] > ih)
      p.error("cursor " + std::to_string(v[0]) + "," + std::to_string(v[1]) + " outside the " +
              std::to_string(iw) + " x " + std::to_string(ih) + " interior");
    w.cursorColumn = uint8_t(v[0]);
    w.cursorRow = uint8_t(v[1]);
    w.cursorSize = uint8_t(v[2]);
  }
  for (const auto& [at, value] : savePointLines) {
    p.line = at;
    if (!p.numbers(value, 2, v, 0, 255)) continue;
    // The pair 0 0 is accepted as a point without a place. A single zero, as in 0 5, is still an
    // error.
    bool free = v[0] == 0 && v[1] == 0;
    if (!free && (v[0] < 1 || v[0] > iw || v[1] < 1 || v[1] > ih))
      p.error("save point " + std::to_string(v[0]) + "," + std::to_string(v[1]) + " outside the " +
              std::to_string(iw) + " x " + std::to_string(ih) + " interior");
    w.savePoints.push_back({uint8_t(v[0]), uint8_t(v[1])});
  }
  long extra = 0;
  // The source gives only a byte count; the bytes themselves are filled with zeros.
  if ((s = field("extra")) && p.numbers(*s, 1, v, 0, 240)) extra = v[0];
  w.extra.assign(size_t(extra), 0);
  bool frame = false;
  if ((s = field("frame"))) {
    if (*s == "auto")
      frame = true;
    else if (*s != "none")
      p.error("frame must be auto or none");
    // paintFrame looks up its characters with the border style minus one, so style 0 must not
    // reach it.
    if (frame && !border) p.error("frame: auto needs a border style 1 to 5");
  }
  std::string title;
  if ((s = field("title"))) {
    std::string utf8, err;
    std::string_view rest;
    // The value was trimmed when the field was read, so quotes are the way to keep blanks at the
    // ends of a title.
    if (!s->empty() && (*s)[0] == '"') {
      if (!readQuoted(*s, utf8, rest, err))
        p.error(err);
      else if (!trim(rest).empty())
        p.error("text after the title's closing quote");
    } else {
      utf8 = *s;
    }
    if (!frame) p.error("title needs frame: auto");
    if (!toCodePage(utf8, title, err)) p.error("title: " + err);
    // Width is measured on the converted cells, so colour escapes do not count. The limit of width
    // - 2 keeps the title off both corners.
    formats::MarkupResult t = formats::convertMarkup(title, attribute);
    if (t.error)
      p.error("title:" + formats::markupErrorMessage(t.error));
    else if (int(t.cells.size()) > w.width - 2)
      p.error("title wider than the top edge");
  }
  // The picture is read only when all fields are good, because its rows depend on the size,
  // attribute and border found above.
  if (errors.size() > errorsBefore) return false;

  // Picture: exactly height lines, then "end".
  w.cells.assign(size_t(w.width) * w.height, formats::makeCell(' ', attribute));
  // Points marked by @P are held apart from the savepoint lines until the whole picture has been
  // read.
  std::vector<formats::SavePoint> marked;
  // Running out of rows ends the parse, since later lines could not be matched to rows. A fault
  // inside one row only skips that row, so the others are still checked. Rows shorter than the
  // window keep the blanks already filled in.
  for (int r = 0; r < w.height; ++r) {
    size_t i = pictureAt + size_t(r);
    p.line = int(i) + 1;
    if (i >= lines.size()) {
      p.error("the picture ends after " + std::to_string(r) + " of " + std::to_string(w.height) + " rows");
      return false;
    }
    if (trim(lines[i]) == "end") {
      p.error("\"end\" after " + std::to_string(r) + " of " + std::to_string(w.height) + " picture rows");
      return false;
    }
    std::string bytes, err;
    if (!toCodePage(lines[i], bytes, err)) {
      p.error(err);
      continue;
    }
    formats::MarkupResult m = formats::convertMarkup(bytes, attribute);
    if (m.error) {
      // The first character is cut because sourceMessage puts its own separator before the text;
      // the title check keeps it after "title:".
      p.error(formats::markupErrorMessage(m.error).substr(1));
      continue;
    }
    if (m.cells.size() > w.width) {
      p.error("row yields " + std::to_string(m.cells.size()) + " cells, the window is " +
              std::to_string(w.width) + " wide");
      continue;
    }
    // The width check above is what stops a long row from running into the next one.
    std::copy(m.cells.begin(), m.cells.end(), w.cells.begin() + long(r * w.width));
    for (int k : m.points) {
      // k counts cells from 1 and r counts rows from 0. With a border, the cell k = 2 on r = 1 is
      // interior 1,1; without one, k = 1 on r = 0 is. A mark on the border itself comes out as 0
      // or past the interior and is refused.
      int col = border ? k - 1 : k, row = border ? r : r + 1;
      if (col < 1 || col > iw || row < 1 || row > ih) {
        p.error("@P at cell " + std::to_string(k) + " lies outside the interior");
        continue;
      }
      marked.push_back({uint8_t(col), uint8_t(row)});
    }
  }
  size_t endAt = pictureAt + size_t(w.height);
  p.line = int(endAt) + 1;
  if (endAt >= lines.size() || trim(lines[endAt]) != "end") {
    p.error("expected \"end\" after the " + std::to_string(w.height) + " picture rows");
    return false;
  }
  for (size_t i = endAt + 1; i < lines.size(); ++i) {
    p.line = int(i) + 1;
    if (!trim(stripComment(lines[i])).empty()) {
      p.error("text after \"end\" (one window per file)");
      break;
    }
  }
  // Points from savepoint lines come first and picture marks follow row by row. A savepoint line
  // added to a source therefore shifts the position of each @P point in the list.
  w.savePoints.insert(w.savePoints.end(), marked.begin(), marked.end());
  // Sets the total and can only add: with two points given, a value of 5 appends three default
  // ones, while 1 is an error.
  if ((s = field("savepoints")) && p.numbers(*s, 1, v, 0, 255)) {
    if (size_t(v[0]) < w.savePoints.size())
      p.error("savepoints: " + std::to_string(v[0]) + " is fewer than the " +
              std::to_string(w.savePoints.size()) + " save points given");
    else
      w.savePoints.resize(size_t(v[0]));
  }
  if (w.savePoints.size() > 255) p.error("more than 255 save points");
  // Painted after the picture, so whatever the rows hold in the edge cells is replaced. Picture
  // rows still span the full window width and height.
  if (frame) paintFrame(w, title);
  if (errors.size() > errorsBefore) return false;
  // The image is handed over only on success, although window.name has been set long before; after
  // a false return the window is half filled.
  window.image = std::move(w);
  return true;
}

namespace {

// One cell's character as picture text.
std::string pictureChar(uint8_t ch) {
  // A single @ starts an escape, so the character itself is doubled.
  if (ch == '@') return "@@";
  // Control characters, 127 and 255 are written as three-digit escapes, for example 7 as "@007",
  // and the rest as readable text through fromCodePage.
  if (ch < 32 || ch == 127 || ch == 255) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "@%03d", ch);
    return buf;
  }
  return fromCodePage(std::string(1, char(ch)));
}

// The escapes that take the working attribute from `from` to `to`.
std::string attributeEscapes(uint8_t from, uint8_t to) {
  // Writes only the parts that differ, which keeps unchanged runs free of escapes. Going from 0x07
  // to 0x9F gives "@F15@B1@S1", and equal attributes give an empty string.
  std::string s;
  char buf[8];
  if ((from & 0x0F) != (to & 0x0F)) {
    std::snprintf(buf, sizeof buf, "@F%02d", to & 0x0F);
    s += buf;
  }
  if ((from & 0x70) != (to & 0x70)) {
    std::snprintf(buf, sizeof buf, "@B%d", (to >> 4) & 7);
    s += buf;
  }
  if ((from & 0x80) != (to & 0x80)) s += (to & 0x80) ? "@S1" : "@S0";
  return s;
}

}  // namespace

// No savepoints total is written, because each point gets a line of its own, including 0 0, which
// the parser accepts.
std::string windowToSource(const formats::NamedWindow& window) {
  const WindowImage& w = window.image;
  uint8_t a = w.attribute();
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\n"; };
  line("name: " + window.name);
  line("size: " + std::to_string(w.width) + " " + std::to_string(w.height));
  line("position: " + std::to_string(w.left) + " " + std::to_string(w.top));
  line("border: " + std::to_string(w.borderStyle()));
  line("colours: " + std::to_string(a & 15) + " " + std::to_string((a >> 4) & 7));
  line(std::string("standout: ") + ((a & 0x80) ? "on" : "off"));
  // With both bits set, disposable wins, as a source can name only one kind.
  const char* kind = (w.flags & formats::kDisposableFlag)  ? "disposable"
                     : (w.flags & formats::kTemporaryFlag) ? "temporary"
                                                           : "normal";
  if ((w.flags & formats::kDisposableFlag) && (w.flags & formats::kTemporaryFlag))
    line("# flags word also has the temporary bit, which a source cannot express");
  line(std::string("kind: ") + kind);
  line("cursor: " + std::to_string(w.cursorColumn) + " " + std::to_string(w.cursorRow) + " " +
       std::to_string(w.cursorSize));
  for (const formats::SavePoint& sp : w.savePoints)
    line("savepoint: " + std::to_string(sp.column) + " " + std::to_string(sp.row));
  if (!w.extra.empty()) line("extra: " + std::to_string(w.extra.size()));
  line("picture:");
  for (int r = 0; r < w.height; ++r) {
    // Trailing blanks in the window attribute are what padding gives anyway.
    int last = w.width;
    while (last > 0 && w.cells[size_t(r * w.width + last - 1)] == formats::makeCell(' ', a)) --last;
    std::string row;
    // Starts again from the window attribute on each row, because the parser converts each row on
    // its own from that attribute. Carrying it over from the row before would leave out escapes
    // the parser needs.
    uint8_t current = a;
    for (int c = 0; c < last; ++c) {
      Cell cell = w.cells[size_t(r * w.width + c)];
      // The escapes go before the character, since they act on the cells that follow them.
      row += attributeEscapes(current, formats::cellAttribute(cell));
      current = formats::cellAttribute(cell);
      row += pictureChar(formats::cellCharacter(cell));
    }
    // A row of plain blanks becomes an empty line. It must still be written, because the parser
    // expects exactly height lines before "end".
    line(row);
  }
  line("end");
  return out;
}

}  // namespace authoring
