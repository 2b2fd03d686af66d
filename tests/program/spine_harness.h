// Whole-program runs for the start-up, set loading and status tests: a fresh
// copy of a small fixture disk per test, the program run headless on it, and
// its transcript taken apart.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/catalogue.h"

namespace spine {

namespace fs = std::filesystem;

inline std::string fixtureSources() {
  return std::string(EXAMORA_SOURCE_DIR) + "/tests/program/fixtures/spine";
}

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

// The fixture disk, built once per test process with the authoring tool:
// cpa and dariziv libraries, both menus, two sets (AUD, BLW) and HEADER.
struct FixtureDir {
  fs::path path;
  ~FixtureDir() { fs::remove_all(path); }
};
inline const fs::path& builtFixture() {
  static const FixtureDir dir{[] {
    char pattern[] = "/tmp/spine-fixture-XXXXXX";
    const fs::path out = mkdtemp(pattern);
    const std::string make = EXAMORA_MAKE, src = fixtureSources(), o = out.string();
    const std::string steps[] = {
        make + " windows " + src + "/cpa " + o + "/cpa",
        make + " windows " + src + "/help " + o + "/dariziv",
        make + " menu " + src + "/QTmenu.menu " + o + "/QTmenu --limit QTmenu",
        make + " menu " + src + "/QSmenu.menu " + o + "/QSmenu --limit QSmenu",
        make + " set " + src + "/aud.set " + o,
        make + " set " + src + "/blw.set " + o,
        make + " catalogue " + o + "/HEADER " + o + "/AUD.cat " + o + "/BLW.cat",
    };
    for (const std::string& step : steps) {
      if (shell(step + " > /dev/null") != 0) ADD_FAILURE() << "fixture step failed: " << step;
    }
    return out;
  }()};
  return dir.path;
}

// The catalogue record the authoring tool wrote for a fixture set.
inline formats::CatalogueEntry fixtureEntry(const std::string& section) {
  const std::string bytes = readBytes(builtFixture() / (section + ".cat"));
  if (bytes.size() != size_t(formats::kCatalogueRecordSize)) {
    ADD_FAILURE() << "no catalogue entry for " << section;
    return {};
  }
  return formats::decodeCatalogueEntry(reinterpret_cast<const uint8_t*>(bytes.data()));
}

// What one run left behind.
struct RunResult {
  int exitCode = -1;
  std::string output;                 // standard output: the exit report
  std::vector<std::string> screens;   // the @snap screens in order
  std::string endScreen;              // the screen when the script ran out, if it did
  std::vector<std::array<int, 3>> cursors;  // column, row and size at each @snap
  std::vector<std::pair<int, int>> tones;  // hz, ms

  int tonesAt(int hz) const {
    int n = 0;
    for (const auto& t : tones) n += t.first == hz;
    return n;
  }
};

// A fresh copy of the fixture disk in its own directory, removed afterwards.
class Disk {
 public:
  Disk() {
    char pattern[] = "/tmp/spine-disk-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::copy(builtFixture(), dir_);
    for (const char* cat : {"AUD.cat", "BLW.cat"}) fs::remove(dir_ / cat);
  }
  ~Disk() {
    fs::remove_all(dir_);
    if (!driveB_.empty()) fs::remove_all(driveB_);
  }
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  const fs::path& dir() const { return dir_; }
  fs::path path(const std::string& name) const { return dir_ / name; }
  std::string read(const std::string& name) const { return readBytes(path(name)); }
  void write(const std::string& name, const std::string& bytes) const { writeBytes(path(name), bytes); }
  void remove(const std::string& name) const { fs::remove(path(name)); }
  bool has(const std::string& name) const { return fs::exists(path(name)); }

  // Makes drive B: an empty directory and moves the named files there.
  fs::path moveToDriveB(const std::vector<std::string>& names) {
    if (driveB_.empty()) {
      char pattern[] = "/tmp/spine-drive-b-XXXXXX";
      driveB_ = mkdtemp(pattern);
    }
    for (const std::string& n : names) fs::rename(path(n), driveB_ / n);
    return driveB_;
  }

  // HEADER made of the given 107-byte records.
  void writeHeader(const std::vector<std::string>& records) const {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    write("HEADER", bytes);
  }

  // Runs the program with the script; extra environment as NAME=VALUE.
  RunResult run(const std::string& script, const std::vector<std::string>& env = {}) const {
    writeBytes(dir_ / "script.keys", script + "\n");
    std::string command = "cd '" + dir_.string() + "' && env EXAMORA_HEADLESS_SCRIPT=script.keys" +
                          " EXAMORA_HEADLESS_OUT=transcript.txt";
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
      if (line.rfind("--- screen ", 0) == 0) {
        std::istringstream head(line.substr(11));
        std::string name, word;
        std::array<int, 3> cursor{};
        head >> name >> word >> cursor[0] >> cursor[1] >> cursor[2];
        std::string screen, row;
        for (int i = 0; i < 25 && std::getline(in, row); ++i) screen += row + "\n";
        if (name == "end") {
          r.endScreen = screen;
        } else {
          r.screens.push_back(screen);
          r.cursors.push_back(cursor);
        }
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
    fs::remove(dir_ / "script.keys");
    fs::remove(dir_ / "transcript.txt");
    fs::remove(dir_ / "output.txt");
    return r;
  }

 private:
  fs::path dir_;
  fs::path driveB_;
};

// Tone frequencies of the coded tones.
inline constexpr int kClickHz = 20, kRefusalHz = 500, kWriteFailedHz = 2500, kCloseFailedHz = 3000,
                     kIntroEndHz = 5000;

inline const std::string kFarewell = "\n\n  Thanks for using CPA Examora!!\n";

}  // namespace spine
