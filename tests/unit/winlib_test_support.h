// Shared pieces of the window library tests: a headless machine with a reset
// screen, raw screen reading, and a writer of small window library files.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_support.h"
#include "headless_support.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "winlib/winlib.h"

namespace winlib_test {

using headless_test::Halted;

class WinlibTest : public headless_test::HeadlessFixture {};

// count characters of a screen row from column on, as code page 437 bytes.
inline std::string screen_chars(int column, int row, int count) {
  std::string out;
  for (int c = column; c < column + count; ++c) out += char(pc::headless::charAt(c, row));
  return out;
}

// The whole screen, characters and attributes, for comparing pictures.
inline std::vector<winlib::Cell> screen_cells() {
  std::vector<winlib::Cell> out;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      out.push_back(winlib::make_cell(pc::headless::charAt(c, r), pc::headless::attrAt(c, r)));
  return out;
}

inline void cursor_at(int& column, int& row) {
  int size;
  pc::headless::cursor(column, row, size);
}

// Row 12 of the screen as the snapshot taken during a report shows it.
inline std::string snapshot_row12(const std::string& screen) {
  size_t start = 0;
  for (int i = 0; i < 11; ++i) start = screen.find('\n', start) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

// Runs action expecting exactly these error reports, in order: each must show
// its message (as given, on row 12 from column 1) with a bell and is ended by
// Enter. An unexpected further report reads past the script and throws Halted.
template <class Action>
void expect_reports(const std::vector<std::string>& lines, Action action) {
  auto& snaps = pc::headless::snapshots();
  size_t before = snaps.size();
  int bells = pc::headless::bells();
  for (size_t i = 0; i < lines.size(); ++i) pc::headless::script("@snap Enter");
  action();
  ASSERT_EQ(snaps.size() - before, lines.size());
  EXPECT_EQ(pc::headless::bells() - bells, int(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(snapshot_row12(snaps[before + i]).substr(0, lines[i].size()), lines[i]) << "report " << i;
}

// The report line of an error number: its message and " <ret>".
inline std::string report_line(int number) { return std::string(winlib::error_message(number)) + " <ret>"; }

template <class Action>
void expect_errors(const std::vector<int>& numbers, Action action) {
  std::vector<std::string> lines;
  for (int n : numbers) lines.push_back(report_line(n));
  expect_reports(lines, action);
}

// One window of a fixture library.
struct FixtureWindow {
  std::string name;  // stored as given (the library stores lower case)
  int width = 10, height = 5, left = 1, top = 1;
  uint16_t flags = 0x1700;  // grey on blue, no border
  int cursor_column = 1, cursor_row = 1, cursor_size = 0;
  std::vector<std::pair<uint8_t, uint8_t>> points;
  // Cells row by row; empty: each cell is the letter 'a' + (index mod 26) in
  // the window's attribute.
  std::vector<winlib::Cell> cells;
  bool packed = false;
  int extra = -1;  // extra bytes; -1: just enough for the last record's padding
  // Damage for the corrupted-file cases: values written into the entry as they are.
  std::optional<int> size_field, count_field, start_field;
  std::optional<int> width_byte, height_byte;
};

struct Fixture {
  std::string dos_base;  // for open_library
  std::filesystem::path dir;
};

inline void put16(std::vector<uint8_t>& bytes, size_t at, int value) {
  bytes[at] = uint8_t(value);
  bytes[at + 1] = uint8_t(value >> 8);
}

inline std::vector<winlib::Cell> picture_of(const FixtureWindow& w) {
  if (!w.cells.empty()) return w.cells;
  std::vector<winlib::Cell> cells;
  for (int i = 0; i < w.width * w.height; ++i)
    cells.push_back(winlib::make_cell(uint8_t('a' + i % 26), uint8_t(w.flags >> 8)));
  return cells;
}

// Writes base.win and base.wlb into a fresh directory on drive C: (the start
// directory): names sorted as unsigned bytes and placed in the order of an
// in-order walk of the implicit tree, so the index satisfies the search rule.
inline Fixture write_library(const std::vector<FixtureWindow>& windows, std::optional<int> count_field = {},
                             const std::string& base = "lib") {
  static int serial = 0;
  std::string dirname = "wlfix_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
  Fixture fx{dirname + "\\" + base, std::filesystem::path(pc::dos::driveRoot('C')) / dirname};
  std::filesystem::create_directories(fx.dir);

  std::vector<uint8_t> wlb;
  struct Entry {
    std::string name;
    int start, size, count, packed;
  };
  std::vector<Entry> entries;
  for (const FixtureWindow& w : windows) {
    int cells = w.width * w.height;
    int p = int(w.points.size());
    int stored = 11 + 2 * p + (w.packed ? 1 : 2) * cells;
    int records = (stored + 15) / 16;
    int minimum_extra = std::max(0, records * 16 - (11 + 2 * p + 2 * cells));
    int extra = w.extra < 0 ? minimum_extra : w.extra;
    std::vector<uint8_t> image(size_t(records * 16), 0);
    image[0] = uint8_t(w.width_byte.value_or(w.width));
    image[1] = uint8_t(w.height_byte.value_or(w.height));
    image[2] = uint8_t(w.left);
    image[3] = uint8_t(w.top);
    image[4] = uint8_t(w.cursor_column);
    image[5] = uint8_t(w.cursor_row);
    image[6] = uint8_t(w.cursor_size);
    image[7] = uint8_t(extra);
    put16(image, 8, w.flags);
    image[10] = uint8_t(p);
    size_t at = 11;
    for (auto [c, r] : w.points) {
      image[at++] = c;
      image[at++] = r;
    }
    for (winlib::Cell cell : picture_of(w)) {
      image[at++] = winlib::cell_char(cell);
      if (!w.packed) image[at++] = winlib::cell_attr(cell);
    }
    int start = int(wlb.size() / 16);
    wlb.insert(wlb.end(), image.begin(), image.end());
    entries.push_back({w.name, w.start_field.value_or(start),
                       w.size_field.value_or(11 + 2 * p + 2 * cells + extra), w.count_field.value_or(records),
                       w.packed ? 1 : 0});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return winlib::compare_names(a.name, b.name) < 0; });
  int n = int(entries.size());
  std::vector<int> order(size_t(n + 1), 0);  // tree position -> sorted index
  int next = 0;
  auto walk = [&](auto& self, int position) -> void {
    if (position > n) return;
    self(self, 2 * position);
    order[size_t(position)] = next++;
    self(self, 2 * position + 1);
  };
  walk(walk, 1);

  std::vector<uint8_t> win(size_t((n + 1) * 20), 0);
  put16(win, 2, count_field.value_or(n));
  for (int position = 1; position <= n; ++position) {
    const Entry& e = entries[size_t(order[size_t(position)])];
    size_t at = size_t(position * 20);
    win[at] = uint8_t(e.name.size());
    std::copy(e.name.begin(), e.name.end(), win.begin() + long(at) + 1);
    put16(win, at + 13, e.start);
    put16(win, at + 15, e.size);
    put16(win, at + 17, e.count);
    win[at + 19] = uint8_t(e.packed);
  }
  test_files::writeBytes(fx.dir / (base + ".win"), win);
  test_files::writeBytes(fx.dir / (base + ".wlb"), wlb);
  return fx;
}

// Removes the fixture directories when a test ends.
class LibraryTest : public WinlibTest {
 protected:
  Fixture make(const std::vector<FixtureWindow>& windows, std::optional<int> count_field = {}) {
    fixtures_.push_back(write_library(windows, count_field));
    return fixtures_.back();
  }
  void TearDown() override {
    WinlibTest::TearDown();
    for (const Fixture& f : fixtures_) std::filesystem::remove_all(f.dir);
  }
  std::vector<Fixture> fixtures_;
};

}  // namespace winlib_test
