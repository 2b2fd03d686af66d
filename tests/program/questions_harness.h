// Whole-program runs of the question screen: a fixture disk made with the
// authoring tool from the delivered windows and menus and a small question
// set, its status file edited before a run, and the transcript taken apart
// into screens, attributes and tones.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "formats/status_file.h"
#include "program_harness.h"

namespace qtest {

namespace fs = std::filesystem;
using program_test::readBytes;
using program_test::shell;
using program_test::writeBytes;

inline std::string sourceDir() { return EXAMORA_SOURCE_DIR; }
inline std::string fixtureSet() { return sourceDir() + "/tests/program/questions_fixtures/qt.set"; }

// The delivered window libraries and menus, built once per test process.
inline const fs::path& baseDisk() {
  static const program_test::TempDir dir = program_test::builtDir("questions-base", [](const std::string& o) {
    const std::string make = EXAMORA_MAKE, content = sourceDir() + "/content";
    return std::vector<std::string>{
        make + " windows " + content + "/cpa " + o + "/cpa",
        make + " windows " + content + "/dariziv " + o + "/dariziv",
        make + " menu " + content + "/menus/QTmenu.menu " + o + "/QTmenu --limit QTmenu",
        make + " menu " + content + "/menus/QSmenu.menu " + o + "/QSmenu --limit QSmenu",
    };
  });
  return dir.path();
}

struct RunResult : program_test::RunOutcome {
  std::vector<std::vector<std::string>> screens;  // rows 1..25 at [0..24], UTF-8
  std::vector<std::vector<std::string>> attrs;    // 80 two-digit hex attributes per row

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
};

inline constexpr int kRefusalHz = 500;

// A fresh disk with the base files and one question set (AUD) compiled from
// a set source, and its status file at hand.
class Disk : public program_test::DiskDir {
 public:
  explicit Disk(const std::string& setSource = readBytes(fixtureSet())) : DiskDir("questions") {
    fs::copy(baseDisk(), dir());
    write("set.src", setSource);
    if (!program_test::compileSet(dir(), path("set.src"), "AUD")) ADD_FAILURE() << "the set did not compile";
    fs::remove(path("set.src"));
    fs::remove(path("AUD.cat"));
  }

  formats::StatusFile status() const { return program_test::decodeStatusBytes(read("AUD.SST")); }
  // Changes the status file before a run.
  void editStatus(const std::function<void(formats::StatusFile&)>& edit) const {
    program_test::editStatusFile(path("AUD.SST"), edit);
  }
  // Position p (1-based) of the saved table.
  formats::QuestionRecord question(int p) const { return status().questions.at(size_t(p - 1)); }

  void moveToDriveB(const std::string& name) { moveFileToDriveB(name); }

  // Runs the program headless; extra environment as NAME=VALUE.
  RunResult run(const std::string& script, const std::vector<std::string>& env = {}) const {
    RunResult r;
    const program_test::Transcript t = runHeadless(script, env, r);
    for (const program_test::Snap& snap : t.snaps) {
      r.screens.push_back(snap.rows);
      r.attrs.push_back(snap.attrRows);
    }
    return r;
  }
};

// Hundredths of a time record.
inline int hundredths(const formats::TimeRecord& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

}  // namespace qtest
