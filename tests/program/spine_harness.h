// Whole-program runs for the start-up, set loading and status tests: a fresh
// copy of a small fixture disk per test, the program run headless on it, and
// its transcript taken apart.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "formats/catalogue.h"
#include "program_harness.h"

namespace spine {

namespace fs = std::filesystem;
using program_test::readBytes;
using program_test::shell;
using program_test::writeBytes;

inline std::string fixtureSources() {
  return std::string(EXAMORA_SOURCE_DIR) + "/tests/program/fixtures/spine";
}

// The fixture disk, built once per test process with the authoring tool:
// cpa and dariziv libraries, both menus, two sets (AUD, BLW) and HEADER.
inline const fs::path& builtFixture() {
  static const program_test::TempDir dir = program_test::builtDir("spine-fixture", [](const std::string& o) {
    const std::string make = EXAMORA_MAKE, src = fixtureSources();
    return std::vector<std::string>{
        make + " windows " + src + "/cpa " + o + "/cpa",
        make + " windows " + src + "/help " + o + "/dariziv",
        make + " menu " + src + "/QTmenu.menu " + o + "/QTmenu --limit QTmenu",
        make + " menu " + src + "/QSmenu.menu " + o + "/QSmenu --limit QSmenu",
        make + " set " + src + "/aud.set " + o,
        make + " set " + src + "/blw.set " + o,
        make + " catalogue " + o + "/HEADER " + o + "/AUD.cat " + o + "/BLW.cat",
    };
  });
  return dir.path();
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
struct RunResult : program_test::RunOutcome {
  std::vector<std::string> screens;         // the @snap screens in order
  std::string endScreen;                    // the screen when the script ran out, if it did
  std::vector<std::array<int, 3>> cursors;  // column, row and size at each @snap
};

// A fresh copy of the fixture disk in its own directory, removed afterwards.
class Disk : public program_test::DiskDir {
 public:
  Disk() : DiskDir("spine") {
    fs::copy(builtFixture(), dir());
    for (const char* cat : {"AUD.cat", "BLW.cat"}) fs::remove(path(cat));
  }

  // Makes drive B: an empty directory and moves the named files there.
  fs::path moveToDriveB(const std::vector<std::string>& names) {
    fs::path driveB;
    for (const std::string& n : names) driveB = moveFileToDriveB(n);
    return driveB;
  }

  // HEADER made of the given 107-byte records.
  void writeHeader(const std::vector<std::string>& records) const {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    write("HEADER", bytes);
  }

  // Runs the program with the script; extra environment as NAME=VALUE.
  RunResult run(const std::string& script, const std::vector<std::string>& env = {}) const {
    RunResult r;
    const program_test::Transcript t = runHeadless(script, env, r);
    for (const program_test::Snap& snap : t.snaps) {
      r.screens.push_back(program_test::joinedRows(snap));
      r.cursors.push_back(snap.cursor);
    }
    if (t.end) r.endScreen = program_test::joinedRows(*t.end);
    return r;
  }
};

// Tone frequencies of the coded tones.
inline constexpr int kClickHz = 20, kRefusalHz = 500, kWriteFailedHz = 2500, kCloseFailedHz = 3000,
                     kIntroEndHz = 5000;

inline const std::string kFarewell = "\n\n  Thanks for using CPA Examora!!\n";

}  // namespace spine
