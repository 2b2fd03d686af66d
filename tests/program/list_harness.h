// Whole-program runs for the question list: a disk with the delivered windows,
// menus and help and a question set made for the test, its status edited
// before the run, the screens (text and attributes), tones and printout read
// back afterwards.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "formats/status_file.h"
#include "program_harness.h"

namespace list_test {

namespace fs = std::filesystem;
using program_test::readBytes;
using program_test::shell;

// One question of a made set: module number, local area number, sub-topic
// number (0 none) and key letter.
struct Q {
  int module;
  int area;
  int subtopic = 0;
  char key = 'A';
};

inline std::string setSource(const std::string& section, const std::vector<Q>& questions) {
  std::string s = program_test::setHeader("List Test Set", section, "LISTDICT") + "\n";
  int n = 0;
  for (const Q& q : questions) {
    ++n;
    const std::string stem = "Question " + std::to_string(n) + " asks something?";
    s += program_test::questionSource({q.module, q.area, q.subtopic, q.key, stem}) + "\n";
  }
  return s;
}

// The 25 rows of one screen: text cells (UTF-8 each) and attribute bytes.
struct Screen {
  std::vector<std::vector<std::string>> cells;  // [row 0..24][column 0..79]
  std::vector<std::vector<int>> attrs;

  // Characters of row (1-based) from column (1-based), count cells.
  std::string text(int column, int row, int count) const {
    std::string s;
    for (int c = column; c < column + count && c <= 80; ++c) s += cells.at(row - 1).at(c - 1);
    return s;
  }
  std::string row(int r) const { return text(1, r, 80); }
  int attr(int column, int row) const { return attrs.at(row - 1).at(column - 1); }
  bool has(const std::string& needle) const {
    for (int r = 1; r <= 25; ++r) {
      if (row(r).find(needle) != std::string::npos) return true;
    }
    return false;
  }
};

// The list's two columns: slot s (1..40) is row ((s - 1) mod 20) + 1 of the
// left (screen column 3) or right (screen column 42) column, from screen row 2.
inline constexpr int kListTopRow = 2, kLeftColumn = 3, kRightColumn = 42, kRowWidth = 37;
inline int slotColumn(int slot) { return slot <= 20 ? kLeftColumn : kRightColumn; }
inline int slotRow(int slot) { return (slot - 1) % 20 + kListTopRow; }
inline std::string slotText(const Screen& screen, int slot) {
  return screen.text(slotColumn(slot), slotRow(slot), kRowWidth);
}
// The number shown in a slot, 0 for an empty one.
inline int slotNumber(const Screen& screen, int slot) {
  return std::atoi(screen.text(slotColumn(slot) + 1, slotRow(slot), 3).c_str());
}
// The slot whose number cells carry the highlight bar's black-on-light
// background (grey, or red for a question taken in an exam), 0 when none.
inline int highlightedSlot(const Screen& screen) {
  for (int s = 1; s <= 40; ++s) {
    const int a = screen.attr(slotColumn(s) + 1, slotRow(s)) & 0x7F;
    if (slotNumber(screen, s) != 0 && (a == 0x70 || a == 0x40)) return s;
  }
  return 0;
}

struct RunResult : program_test::RunOutcome {
  std::vector<Screen> screens;  // the @snap screens in order
  Screen endScreen;
  std::string printed;  // everything sent to LPT1
};

inline constexpr int kClickHz = 20, kRefusalHz = 500, kWriteFailedHz = 2500;

// A program disk with one set of the given section and questions.
class ListDisk : public program_test::DiskDir {
 public:
  ListDisk(const std::string& section, const std::vector<Q>& questions) : DiskDir("list"), section_(section) {
    for (const char* name : {"cpa.win", "cpa.wlb", "dariziv.win", "dariziv.wlb", "QTmenu.str", "QTmenu.txt",
                             "QSmenu.str", "QSmenu.txt"}) {
      fs::copy_file(fs::path(EXAMORA_DISK) / name, path(name));
    }
    write("set.src", setSource(section, questions));
    EXPECT_TRUE(program_test::compileSet(dir(), path("set.src"), section));
  }
  ListDisk(const ListDisk&) = delete;
  ListDisk& operator=(const ListDisk&) = delete;

  // Where LPT1 output goes (EXAMORA_PRINTER), relative to the disk.
  std::string printer = "printer.out";

  formats::StatusFile status() const { return program_test::decodeStatusBytes(read(section_ + ".SST")); }

  void editStatus(const std::function<void(formats::StatusFile&)>& edit) const {
    program_test::editStatusFile(path(section_ + ".SST"), edit);
  }

  // Runs the program with the script. With the one set on the disk the list
  // opens at once, and again after Esc; the run ends when the script does.
  RunResult run(const std::string& script) const {
    remove(printer);
    RunResult r;
    const program_test::Transcript t = runHeadless(script, {"EXAMORA_PRINTER=" + printer}, r);
    r.printed = read(printer);
    for (const program_test::Snap& snap : t.snaps) r.screens.push_back(screenOf(snap));
    if (t.end) r.endScreen = screenOf(*t.end);
    return r;
  }

 private:
  static Screen screenOf(const program_test::Snap& snap) {
    Screen screen;
    for (const std::string& line : snap.rows) screen.cells.push_back(splitCells(line));
    for (const std::string& line : snap.attrRows) {
      std::vector<int> row;
      for (size_t c = 0; c + 1 < line.size(); c += 2) {
        row.push_back(std::stoi(line.substr(c, 2), nullptr, 16));
      }
      screen.attrs.push_back(row);
    }
    return screen;
  }

  static std::vector<std::string> splitCells(const std::string& row) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < row.size();) {
      const unsigned char c = row[i];
      const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      cells.push_back(row.substr(i, n));
      i += n;
    }
    return cells;
  }

  std::string section_;
};

// Sets of n questions: module m(i) and local area a(i) for question i (1-based).
inline std::vector<Q> questionsOf(int n, const std::function<Q(int)>& make) {
  std::vector<Q> qs;
  for (int i = 1; i <= n; ++i) qs.push_back(make(i));
  return qs;
}

}  // namespace list_test
