// Whole-program runs for the question list: a disk with the delivered windows,
// menus and help and a question set made for the test, its status edited
// before the run, the screens (text and attributes), tones and printout read
// back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/status_file.h"

namespace list_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One question of a made set: module number, local area number, sub-topic
// number (0 none) and key letter.
struct Q {
  int module;
  int area;
  int subtopic = 0;
  char key = 'A';
};

inline std::string setSource(const std::string& section, const std::vector<Q>& questions) {
  std::string s = "title: List Test Set\nsection: " + section + "\ndictionary: LISTDICT\n\n";
  int n = 0;
  for (const Q& q : questions) {
    ++n;
    s += "question\nmodule: " + std::to_string(q.module) + "\narea: " + std::to_string(q.area) +
         "\nsubtopic: " + (q.subtopic ? std::to_string(q.subtopic) : std::string("none")) +
         "\nkey: " + q.key + "\nstem:\nQuestion " + std::to_string(n) + " asks something?\n";
    for (char c : {'A', 'B', 'C', 'D'}) s += std::string("choice ") + c + ":\nChoice " + c + "\n";
    for (char c : {'A', 'B', 'C', 'D'}) s += std::string("rationale ") + c + ":\nBecause " + c + ".\n";
    s += "end\n\n";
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

struct RunResult {
  int exitCode = -1;
  std::string output;
  std::vector<Screen> screens;  // the @snap screens in order
  Screen endScreen;
  std::vector<std::pair<int, int>> tones;  // hz, ms
  std::string printed;                     // everything sent to LPT1

  int tonesAt(int hz) const {
    int n = 0;
    for (const auto& t : tones) n += t.first == hz;
    return n;
  }
};

inline constexpr int kClickHz = 20, kRefusalHz = 500, kWriteFailedHz = 2500;

// A program disk with one set of the given section and questions.
class ListDisk {
 public:
  ListDisk(const std::string& section, const std::vector<Q>& questions) : section_(section) {
    char pattern[] = "/tmp/list-disk-XXXXXX";
    dir_ = mkdtemp(pattern);
    for (const char* name : {"cpa.win", "cpa.wlb", "dariziv.win", "dariziv.wlb", "QTmenu.str", "QTmenu.txt",
                             "QSmenu.str", "QSmenu.txt"}) {
      fs::copy_file(fs::path(EXAMORA_DISK) / name, dir_ / name);
    }
    std::ofstream(dir_ / "set.src") << setSource(section, questions);
    const std::string make = EXAMORA_MAKE, d = dir_.string();
    EXPECT_EQ(shell(make + " set " + d + "/set.src " + d + " > /dev/null"), 0);
    EXPECT_EQ(shell(make + " catalogue " + d + "/HEADER " + d + "/" + section + ".cat > /dev/null"), 0);
  }
  ~ListDisk() { fs::remove_all(dir_); }
  ListDisk(const ListDisk&) = delete;

  // Where LPT1 output goes (EXAMORA_PRINTER), relative to the disk.
  std::string printer = "printer.out";
  const fs::path& dir() const { return dir_; }
  ListDisk& operator=(const ListDisk&) = delete;

  formats::StatusFile status() const {
    const std::string bytes = readBytes(dir_ / (section_ + ".SST"));
    formats::StatusFile status;
    std::string error;
    EXPECT_TRUE(
        formats::decodeStatus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), status, error))
        << error;
    return status;
  }

  void editStatus(const std::function<void(formats::StatusFile&)>& edit) const {
    formats::StatusFile s = status();
    edit(s);
    std::array<uint8_t, formats::kStatusFileSize> bytes;
    formats::encodeStatus(s, bytes);
    std::ofstream(dir_ / (section_ + ".SST"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // Runs the program with the script. With the one set on the disk the list
  // opens at once, and again after Esc; the run ends when the script does.
  RunResult run(const std::string& script) const {
    std::ofstream(dir_ / "script.keys") << script << "\n";
    fs::remove(dir_ / printer);
    const std::string command =
        "cd '" + dir_.string() +
        "' && env EXAMORA_HEADLESS_SCRIPT=script.keys EXAMORA_HEADLESS_OUT=transcript.txt"
        " EXAMORA_PRINTER='" +
        printer + "' " EXAMORA_BIN " > output.txt 2>&1";
    RunResult r;
    r.exitCode = shell(command);
    r.output = readBytes(dir_ / "output.txt");
    r.printed = readBytes(dir_ / printer);
    std::istringstream in(readBytes(dir_ / "transcript.txt"));
    std::string line;
    bool inTones = false;
    while (std::getline(in, line)) {
      if (line.rfind("--- screen ", 0) == 0) {
        std::istringstream head(line.substr(11));
        std::string name;
        head >> name;
        Screen screen;
        for (int i = 0; i < 25 && std::getline(in, line); ++i) screen.cells.push_back(splitCells(line));
        std::getline(in, line);  // --- attrs
        for (int i = 0; i < 25 && std::getline(in, line); ++i) {
          std::vector<int> row;
          for (size_t c = 0; c + 1 < line.size(); c += 2)
            row.push_back(std::stoi(line.substr(c, 2), nullptr, 16));
          screen.attrs.push_back(row);
        }
        (name == "end" ? r.endScreen : r.screens.emplace_back()) = screen;
        inTones = false;
      } else if (line == "--- tones") {
        inTones = true;
      } else if (line.rfind("---", 0) == 0) {
        inTones = false;
      } else if (inTones) {
        int hz = 0, ms = 0;
        if (std::sscanf(line.c_str(), "%d %d", &hz, &ms) == 2) r.tones.emplace_back(hz, ms);
      }
    }
    return r;
  }

 private:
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
  fs::path dir_;
};

// Sets of n questions: module m(i) and local area a(i) for question i (1-based).
inline std::vector<Q> questionsOf(int n, const std::function<Q(int)>& make) {
  std::vector<Q> qs;
  for (int i = 1; i <= n; ++i) qs.push_back(make(i));
  return qs;
}

}  // namespace list_test
