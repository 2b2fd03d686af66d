// Whole-program runs of the question screen: a fixture disk made with the
// authoring tool from the delivered windows and menus and a small question
// set, its status file edited before a run, and the transcript taken apart
// into screens, attributes and tones.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/status_file.h"

namespace qtest {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
inline void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
inline int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
inline std::string sourceDir() { return EXAMORA_SOURCE_DIR; }
inline std::string fixtureSet() { return sourceDir() + "/tests/program/questions_fixtures/qt.set"; }

// The delivered window libraries and menus, built once per test process.
inline const fs::path& baseDisk() {
  struct Dir {
    fs::path path;
    ~Dir() { fs::remove_all(path); }
  };
  static const Dir dir{[] {
    char pattern[] = "/tmp/questions-base-XXXXXX";
    const fs::path out = mkdtemp(pattern);
    const std::string make = EXAMORA_MAKE, content = sourceDir() + "/content", o = out.string();
    const std::string steps[] = {
        make + " windows " + content + "/cpa " + o + "/cpa",
        make + " windows " + content + "/dariziv " + o + "/dariziv",
        make + " menu " + content + "/menus/QTmenu.menu " + o + "/QTmenu --limit QTmenu",
        make + " menu " + content + "/menus/QSmenu.menu " + o + "/QSmenu --limit QSmenu",
    };
    for (const std::string& step : steps) {
      if (shell(step + " > /dev/null") != 0) ADD_FAILURE() << "fixture step failed: " << step;
    }
    return out;
  }()};
  return dir.path;
}

struct RunResult {
  int exitCode = -1;
  std::string output;
  std::vector<std::vector<std::string>> screens;  // rows 1..25 at [0..24], UTF-8
  std::vector<std::vector<std::string>> attrs;    // 80 two-digit hex attributes per row
  std::vector<std::pair<int, int>> tones;          // hz, ms

  const std::string& row(int screen, int r) const { return screens.at(size_t(screen)).at(size_t(r - 1)); }
  // The attribute byte at a column and row of a screen.
  int attr(int screen, int column, int r) const {
    const std::string& hex = attrs.at(size_t(screen)).at(size_t(r - 1));
    return std::stoi(hex.substr(size_t(column - 1) * 2, 2), nullptr, 16);
  }
  std::string text(int screen) const {
    std::string s;
    for (const std::string& r : screens.at(size_t(screen))) s += r + "\n";
    return s;
  }
  // The row holding the answer prompt or a one-character prompt ("" when none).
  std::string promptLine(int screen) const {
    for (const std::string& r : screens.at(size_t(screen))) {
      if (r.find("Your answer?") != std::string::npos || r.find("(F/R)") != std::string::npos) return r;
    }
    return "";
  }
  bool shows(int screen, const std::string& what) const {
    return text(screen).find(what) != std::string::npos;
  }
  int tonesAt(int hz) const {
    int n = 0;
    for (const auto& t : tones) n += t.first == hz;
    return n;
  }
};

inline constexpr int kRefusalHz = 500;

// A fresh disk with the base files and one question set (AUD) compiled from
// a set source, and its status file at hand.
class Disk {
 public:
  explicit Disk(const std::string& setSource = readBytes(fixtureSet())) {
    char pattern[] = "/tmp/questions-disk-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::copy(baseDisk(), dir_);
    writeBytes(dir_ / "set.src", setSource);
    const std::string make = EXAMORA_MAKE, d = dir_.string();
    if (shell(make + " set " + d + "/set.src " + d + " > /dev/null") != 0 ||
        shell(make + " catalogue " + d + "/HEADER " + d + "/AUD.cat > /dev/null") != 0) {
      ADD_FAILURE() << "the set did not compile";
    }
    fs::remove(dir_ / "set.src");
    fs::remove(dir_ / "AUD.cat");
  }
  ~Disk() {
    fs::remove_all(dir_);
    if (!driveB_.empty()) fs::remove_all(driveB_);
  }
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  fs::path path(const std::string& name) const { return dir_ / name; }
  std::string read(const std::string& name) const { return readBytes(path(name)); }
  void write(const std::string& name, const std::string& bytes) const { writeBytes(path(name), bytes); }

  formats::StatusFile status() const {
    const std::string bytes = read("AUD.SST");
    formats::StatusFile s;
    std::string error;
    if (!formats::decodeStatus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), s, error)) {
      ADD_FAILURE() << "status file: " << error;
    }
    return s;
  }
  // Changes the status file before a run.
  void editStatus(const std::function<void(formats::StatusFile&)>& edit) const {
    formats::StatusFile s = status();
    edit(s);
    std::array<uint8_t, formats::kStatusFileSize> out{};
    formats::encodeStatus(s, out);
    write("AUD.SST", std::string(out.begin(), out.end()));
  }
  // Position p (1-based) of the saved table.
  formats::QuestionRecord question(int p) const { return status().questions.at(size_t(p - 1)); }

  void moveToDriveB(const std::string& name) {
    if (driveB_.empty()) {
      char pattern[] = "/tmp/questions-drive-b-XXXXXX";
      driveB_ = mkdtemp(pattern);
    }
    fs::rename(path(name), driveB_ / name);
  }

  // Runs the program headless; extra environment as NAME=VALUE.
  RunResult run(const std::string& script, const std::vector<std::string>& env = {}) const {
    writeBytes(dir_ / "script.keys", script + "\n");
    std::string command = "cd '" + dir_.string() +
                          "' && env EXAMORA_HEADLESS_SCRIPT=script.keys EXAMORA_HEADLESS_OUT=transcript.txt";
    if (!driveB_.empty()) command += " EXAMORA_DRIVE_B='" + driveB_.string() + "'";
    for (const std::string& e : env) command += " '" + e + "'";
    command += std::string(" ") + EXAMORA_BIN + " > output.txt 2>&1";
    RunResult r;
    r.exitCode = shell(command);
    r.output = read("output.txt");
    std::istringstream in(read("transcript.txt"));
    std::string line;
    bool inTones = false;
    while (std::getline(in, line)) {
      const bool screen = line.rfind("--- screen ", 0) == 0, attrs = line.rfind("--- attrs ", 0) == 0;
      if (screen || attrs) {
        const bool end = line.find(" end") != std::string::npos;
        std::vector<std::string> rows;
        std::string row;
        for (int i = 0; i < 25 && std::getline(in, row); ++i) rows.push_back(row);
        if (!end) (screen ? r.screens : r.attrs).push_back(rows);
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
    for (const char* f : {"script.keys", "transcript.txt", "output.txt"}) fs::remove(dir_ / f);
    return r;
  }

 private:
  fs::path dir_;
  fs::path driveB_;
};

// Hundredths of a time record.
inline int hundredths(const formats::TimeRecord& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

}  // namespace qtest
