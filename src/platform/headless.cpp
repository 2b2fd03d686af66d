// The headless backend: the screen lives in video memory only, keys come
// from a script, the clock is set by the script and moved by delays.
#include "headless.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "backend.h"
#include "backend_state.h"
#include "cp437.h"
#include "exit_chain.h"
#include "key_names.h"
#include "video.h"

namespace pc {
namespace headless {
namespace {

// Runs the program without a terminal. addScript cuts the script into tokens, and pumpKeys moves
// them to the key queue: typed-ahead ones at the front on any poll, the others one at a time when
// the program blocks for a key. Directives such as "@snap" act at that moment and give no key.
// Time is a count of hundredths moved only by setClock and advance. The free functions read video
// memory or the single backend in g_headless, and a blocking wait with no tokens left ends the
// program.
struct ScriptToken {
  std::string text;
  bool typedAhead;  // "^" prefix: waiting before the program asks
};

// Counts days from 1970-01-01. The year is taken to begin in March, which puts the leap day last
// and lets one formula give the days before each month. 2026-01-05 becomes year 2025, day 310 of
// it, and the result is 20458.
int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + unsigned(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

// Undoes daysFromCivil: 20458 gives year 25 of its era, day 310, month index 10 counted from
// March, and so 5 January 2026.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe) + int(era * 400) + (m <= 2);
}

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(FILE* transcript) : transcript_(transcript) {}

  void present() override {}

  void pumpKeys(bool block) override {
    // Done even for a poll that does not block, so keyWaiting can see typed-ahead keys; a plain
    // token stays hidden until the program really waits.
    moveTypedAhead();
    if (!block) return;
    while (!tokens_.empty()) {
      ScriptToken token = tokens_.front();
      tokens_.pop_front();
      if (!token.text.empty() && token.text[0] == '@' && token.text.size() > 1) {
        directive(token.text);
        continue;
      }
      queueToken(token.text);
      moveTypedAhead();
      return;
    }
    exhausted_ = true;
    if (transcript_) writeScreen("end");
    halt(0);
  }

  void delay(int ms) override {
    // A tone gets its length from the delays that pass while the speaker is on: speaker(440),
    // delay(100), delay(50) leave {440, 150}.
    if (speakerHz_ > 0 && !tones_.empty()) tones_.back().ms += ms;
    advance(ms);
  }

  void speaker(int hz) override {
    speakerHz_ = hz;
    if (hz > 0) tones_.push_back({hz, 0});
  }

  void now(DosDate& date, DosTime& time) override {
    int64_t day = centis_ / 8640000;
    int64_t rest = centis_ % 8640000;
    int y, m, d;
    civilFromDays(day, y, m, d);
    // Day 0 was a Thursday, so adding 4 makes Sunday 0; day 20458 gives 1, a Monday.
    date = {y, m, d, int((day + 4) % 7)};
    time = {int(rest / 360000), int(rest / 6000 % 60), int(rest / 100 % 60), int(rest % 100)};
  }

  void bell() override { ++bells_; }

  // Writes the tones and bells after the screens, then clears the pointer so that a second call
  // neither writes nor closes again.
  void shutdown() override {
    if (transcript_) {
      std::fprintf(transcript_, "--- tones\n");
      for (const Tone& t : tones_) std::fprintf(transcript_, "%d %d\n", t.hz, t.ms);
      std::fprintf(transcript_, "--- bells %d\n", bells_);
      std::fclose(transcript_);
      transcript_ = nullptr;
    }
  }

  bool ownsTerminal() const override { return false; }

  void addScript(std::string_view keys) {
    size_t i = 0;
    while (i < keys.size()) {
      while (i < keys.size() && keys[i] == ' ') ++i;
      if (i >= keys.size()) break;
      std::string word;
      while (i < keys.size() && keys[i] != ' ') {
        if (keys[i] == '\\' && i + 1 < keys.size() && keys[i + 1] == ' ') {
          word += ' ';
          i += 2;
        } else {
          word += keys[i++];
        }
      }
      bool ahead = word.size() > 1 && word[0] == '^';
      tokens_.push_back({ahead ? word.substr(1) : word, ahead});
    }
  }

  // The weekday in date is ignored, as now works it out from the day count.
  void setClock(const DosDate& date, const DosTime& time) {
    centis_ = daysFromCivil(date.year, date.month, date.day) * 8640000 + int64_t(time.hour) * 360000 +
              int64_t(time.minute) * 6000 + int64_t(time.second) * 100 + time.hundredths;
  }
  // Parts below 10 ms are dropped on each call: 25 ms adds 2 hundredths, 5 ms none.
  void advance(int ms) { centis_ += ms / 10; }

  std::vector<Tone> tones_;
  std::vector<std::string> snapshots_;
  int bells_ = 0;
  bool exhausted_ = false;

 private:
  void moveTypedAhead() {
    while (!tokens_.empty() && tokens_.front().typedAhead) {
      queueToken(tokens_.front().text);
      tokens_.pop_front();
    }
  }

  // A name is one key; anything else is typed character by character.
  void queueToken(const std::string& text) {
    // A key name wins over text, so "Up" is one key and not two letters. Other text becomes CP437
    // bytes, or goes in as it stands when the conversion fails.
    std::vector<uint8_t> bytes = keyBytesForName(text);
    if (bytes.empty()) {
      std::string cp;
      if (!cp437::fromUtf8(text, cp)) cp = text;
      bytes.assign(cp.begin(), cp.end());
    }
    for (uint8_t b : bytes) queueKeyByte(b);
  }

  void directive(const std::string& text) {
    auto value = [&](const char* prefix) -> const char* {
      size_t n = std::string(prefix).size();
      return text.compare(0, n, prefix) == 0 ? text.c_str() + n : nullptr;
    };
    if (text == "@snap") {
      snapshots_.push_back(screenText());
      if (transcript_) writeScreen(std::to_string(snapshots_.size()));
    } else if (const char* v = value("@clock=")) {
      DosDate date;
      DosTime time;
      // The date is read back first so that only the time changes; fields left out are 0, so
      // "@clock=14:30" means 14:30:00.00.
      now(date, time);
      int h = 0, m = 0, s = 0, c = 0;
      std::sscanf(v, "%d:%d:%d.%d", &h, &m, &s, &c);
      setClock(date, {h, m, s, c});
    } else if (const char* v = value("@date=")) {
      DosDate date;
      DosTime time;
      now(date, time);
      int y = 2026, mo = 1, d = 1;
      std::sscanf(v, "%d-%d-%d", &y, &mo, &d);
      setClock({y, mo, d, 0}, time);
    } else if (const char* v = value("@wait=")) {
      advance(std::atoi(v));
    }
  }

  void writeScreen(const std::string& name) {
    int column, row, size;
    cursor(column, row, size);
    std::fprintf(transcript_, "--- screen %s cursor %d %d %d\n%s", name.c_str(), column, row, size,
                 screenText().c_str());
    std::fprintf(transcript_, "--- attrs %s\n%s", name.c_str(), screenAttrs().c_str());
  }

  FILE* transcript_;
  std::deque<ScriptToken> tokens_;
  int speakerHz_ = 0;
  int64_t centis_ = 0;
};

HeadlessBackend* g_headless = nullptr;

HeadlessBackend& active() {
  if (!g_headless) start();
  return *g_headless;
}

// Replaces the machine. The former backend is deleted, so references taken from tones() or
// snapshots() end with the next start.
void install(HeadlessBackend* b, bool monochrome) {
  delete g_headless;
  g_headless = b;
  detail::setMachineMonochrome(monochrome);
  installBackend(b);
  setVideoMode(monochrome ? 7 : 2);
  b->setClock({2026, 1, 5, 1}, {9, 0, 0, 0});
}

}  // namespace

void start(bool monochrome) { install(new HeadlessBackend(nullptr), monochrome); }

void script(std::string_view keys) { active().addScript(keys); }

std::string screenRow(int row) {
  std::string out;
  if (row < 1 || row > kScreenRows) return out;
  const uint8_t* cells = videoMemory() + (row - 1) * kScreenColumns * 2;
  for (int c = 0; c < kScreenColumns; ++c) out += cp437::toUtf8(cells[c * 2]);
  return out;
}

std::string screenText() {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += screenRow(r) + "\n";
  return out;
}

// A cell is two bytes, character then attribute: column 1 of row 2 is at offset 160. Nothing is
// range-checked here, unlike in screenRow.
uint8_t charAt(int column, int row) { return videoMemory()[((row - 1) * kScreenColumns + column - 1) * 2]; }
uint8_t attrAt(int column, int row) { return videoMemory()[((row - 1) * kScreenColumns + column - 1) * 2 + 1]; }

std::string screenAttrs() {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      uint8_t a = attrAt(c, r);
      out += hex[a >> 4];
      out += hex[a & 15];
    }
    out += "\n";
  }
  return out;
}

// The high byte of the shape is the first scan line, the low byte the last; bit 0x20 hides the
// cursor. In colour, 0x0607 gives size 2 and 0x2000 gives 0.
void cursor(int& column, int& row, int& size) {
  getCursorPosition(column, row);
  ++column;
  ++row;
  uint16_t shape = cursorShape();
  int first = shape >> 8, last = shape & 0xFF;
  int lines = monochromeMode() ? 14 : 8;
  size = ((first & 0x20) || first >= lines || first > last) ? 0 : last - first + 1;
}

std::vector<Tone>& tones() { return active().tones_; }
int bells() { return active().bells_; }
std::vector<std::string>& snapshots() { return active().snapshots_; }
void setClock(const DosDate& date, const DosTime& time) { active().setClock(date, time); }
void advanceClock(int ms) { active().advance(ms); }
bool scriptExhausted() { return active().exhausted_; }

}  // namespace headless

// The program run headless: keys from the file EXAMORA_HEADLESS_SCRIPT, the
// screens and tones it records written to EXAMORA_HEADLESS_OUT.
Backend* makeScriptedBackend() {
  const char* out = std::getenv("EXAMORA_HEADLESS_OUT");
  FILE* transcript = out && *out ? std::fopen(out, "w") : nullptr;
  auto* b = new headless::HeadlessBackend(transcript);
  bool mono = std::getenv("EXAMORA_DISPLAY") && std::string(std::getenv("EXAMORA_DISPLAY")) == "mono";
  detail::setMachineMonochrome(mono);
  // Lets the functions above reach this backend; without it active() would start another one in
  // its place.
  headless::g_headless = b;
  b->setClock({2026, 1, 5, 1}, {9, 0, 0, 0});
  if (FILE* f = std::fopen(std::getenv("EXAMORA_HEADLESS_SCRIPT"), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, f)) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!text.empty() && text[0] == '#') continue;
      b->addScript(text);
    }
    std::fclose(f);
  }
  return b;
}

}  // namespace pc
