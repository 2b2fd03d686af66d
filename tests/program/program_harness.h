// Shared pieces of the whole-program tests: temporary directories, disks made
// with the authoring tool, set sources, status files, the program run headless
// on a disk and its transcript taken apart into screens, attributes and tones.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../unit/file_support.h"
#include "formats/status_file.h"

namespace program_test {

namespace fs = std::filesystem;
using test_files::readBytes;
using test_files::writeBytes;

// Runs a command in the shell: its exit code, -1 when it did not exit normally.
inline int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh directory /tmp/<prefix>-XXXXXX, removed with all it holds when the
// object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (const char* made = mkdtemp(pattern.data())) {
      path_ = made;
    } else {
      ADD_FAILURE() << "no temporary directory for " << prefix;
    }
  }
  ~TempDir() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The authoring tool with its arguments, as a shell command.
inline std::string makeCommand(const std::string& arguments) {
  return std::string(EXAMORA_MAKE) + " " + arguments;
}

// Runs each command with its output dropped; a failed one fails the current
// test. True when all succeeded.
inline bool runSteps(const std::vector<std::string>& steps) {
  bool ok = true;
  for (const std::string& step : steps) {
    if (shell(step + " > /dev/null") != 0) {
      ADD_FAILURE() << "fixture step failed: " << step;
      ok = false;
    }
  }
  return ok;
}

// A new directory filled by the commands steps(its path).
inline TempDir builtDir(const std::string& prefix,
                        const std::function<std::vector<std::string>(const std::string&)>& steps) {
  TempDir dir(prefix);
  runSteps(steps(dir.path().string()));
  return dir;
}

// Compiles a set source into dir, its catalogue record into dir/HEADER by way
// of dir/<section>.cat. True when the tool took both.
inline bool compileSet(const fs::path& dir, const fs::path& source, const std::string& section) {
  const std::string d = dir.string();
  return runSteps({makeCommand("set " + source.string() + " " + d),
                   makeCommand("catalogue " + d + "/HEADER " + d + "/" + section + ".cat")});
}

// The head of a set source.
inline std::string setHeader(const std::string& title, const std::string& section,
                             const std::string& dictionary) {
  return "title: " + title + "\nsection: " + section + "\ndictionary: " + dictionary + "\n";
}

// One question of a set source (subtopic 0 for none).
struct SourceQuestion {
  int module = 1;
  int area = 1;
  int subtopic = 0;
  char key = 'A';
  std::string stem;
};

// The question's source text; choice X reads "<choice> X", its rationale
// "<because> X<becauseEnd>".
inline std::string questionSource(const SourceQuestion& q, const std::string& choice = "Choice",
                                  const std::string& because = "Because",
                                  const std::string& becauseEnd = ".") {
  std::string s = "question\nmodule: " + std::to_string(q.module) + "\narea: " + std::to_string(q.area) +
                  "\nsubtopic: " + (q.subtopic ? std::to_string(q.subtopic) : std::string("none")) +
                  "\nkey: " + q.key + "\nstem:\n" + q.stem + "\n";
  for (char c : {'A', 'B', 'C', 'D'}) s += std::string("choice ") + c + ":\n" + choice + " " + c + "\n";
  for (char c : {'A', 'B', 'C', 'D'}) {
    s += std::string("rationale ") + c + ":\n" + because + " " + c + becauseEnd + "\n";
  }
  return s + "end\n";
}

// A status record decoded; a failure of the current test when it does not decode.
inline formats::StatusFile decodeStatusBytes(const std::string& bytes) {
  formats::StatusFile status;
  std::string error;
  EXPECT_TRUE(
      formats::decodeStatus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), status, error))
      << "status file: " << error;
  return status;
}

inline std::string encodeStatusBytes(const formats::StatusFile& status) {
  std::array<uint8_t, formats::kStatusFileSize> bytes{};
  formats::encodeStatus(status, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Decodes the status file at path, lets edit change it, and writes it back.
inline void editStatusFile(const fs::path& path, const std::function<void(formats::StatusFile&)>& edit) {
  formats::StatusFile status = decodeStatusBytes(readBytes(path));
  edit(status);
  writeBytes(path, encodeStatusBytes(status));
}

// One screen of a transcript: its name ("1", "2", ... for the @snap screens,
// "end" for the screen when the script ran out), the cursor's column, row and
// size, its 25 rows in UTF-8 and its 25 rows of attributes, two hex digits a cell.
struct Snap {
  std::string name;
  std::array<int, 3> cursor{};
  std::vector<std::string> rows;
  std::vector<std::string> attrRows;
};

struct Transcript {
  std::vector<Snap> snaps;                 // the @snap screens in order
  std::optional<Snap> end;                 // the screen when the script ran out, if it did
  std::vector<std::pair<int, int>> tones;  // hz, ms
};

inline Transcript parseTranscript(const std::string& text) {
  Transcript t;
  std::istringstream in(text);
  auto readRows = [&in](std::vector<std::string>& rows) {
    std::string row;
    for (int i = 0; i < 25 && std::getline(in, row); ++i) rows.push_back(row);
  };
  std::string line;
  bool inTones = false;
  while (std::getline(in, line)) {
    if (line.rfind("--- screen ", 0) == 0) {
      Snap snap;
      std::istringstream head(line.substr(11));
      std::string word;
      head >> snap.name >> word >> snap.cursor[0] >> snap.cursor[1] >> snap.cursor[2];
      readRows(snap.rows);
      (snap.name == "end" ? t.end.emplace() : t.snaps.emplace_back()) = std::move(snap);
      inTones = false;
    } else if (line.rfind("--- attrs ", 0) == 0) {
      const std::string name = line.substr(10);
      Snap* owner = nullptr;  // the screen of that name just read
      if (name == "end") {
        if (t.end) owner = &*t.end;
      } else if (!t.snaps.empty()) {
        owner = &t.snaps.back();
      }
      std::vector<std::string> rows;
      readRows(rows);
      if (owner) owner->attrRows = std::move(rows);
      inTones = false;
    } else if (line == "--- tones") {
      inTones = true;
    } else if (line.rfind("---", 0) == 0) {
      inTones = false;
    } else if (inTones) {
      int hz = 0, ms = 0;
      if (std::sscanf(line.c_str(), "%d %d", &hz, &ms) == 2) t.tones.emplace_back(hz, ms);
    }
  }
  return t;
}

// The rows of a snap as one text, each row ended by a newline.
inline std::string joinedRows(const Snap& snap) {
  std::string s;
  for (const std::string& row : snap.rows) s += row + "\n";
  return s;
}

// What every run leaves: the exit code, standard output and error, and the tones.
struct RunOutcome {
  int exitCode = -1;
  std::string output;
  std::vector<std::pair<int, int>> tones;  // hz, ms

  // Tone periods heard at a frequency.
  int tonesAt(int hz) const {
    int n = 0;
    for (const auto& t : tones) n += t.first == hz;
    return n;
  }
};

// A program disk in a directory of its own with, once files are moved there,
// a drive B: beside it; both removed afterwards.
class DiskDir {
 public:
  explicit DiskDir(const std::string& prefix) : prefix_(prefix), dir_(prefix + "-disk") {}

  const fs::path& dir() const { return dir_.path(); }
  fs::path path(const std::string& name) const { return dir() / name; }
  std::string read(const std::string& name) const { return readBytes(path(name)); }
  void write(const std::string& name, const std::string& bytes) const { writeBytes(path(name), bytes); }
  void remove(const std::string& name) const { fs::remove(path(name)); }
  bool has(const std::string& name) const { return fs::exists(path(name)); }

  // Makes drive B: an empty directory when first asked and moves the named
  // file there; drive B:.
  const fs::path& moveFileToDriveB(const std::string& name) {
    if (!driveB_) driveB_.emplace(prefix_ + "-drive-b");
    fs::rename(path(name), driveB_->path() / name);
    return driveB_->path();
  }

  // Runs the program headless with the key script (drive B: given once made,
  // extra environment as NAME=VALUE), fills in the outcome and returns the
  // transcript's screens. The script, transcript and output files go again.
  Transcript runHeadless(const std::string& script, const std::vector<std::string>& env,
                         RunOutcome& outcome) const {
    writeBytes(path("script.keys"), script + "\n");
    std::string command = "cd '" + dir().string() +
                          "' && env EXAMORA_HEADLESS_SCRIPT=script.keys EXAMORA_HEADLESS_OUT=transcript.txt";
    if (driveB_) command += " EXAMORA_DRIVE_B='" + driveB_->path().string() + "'";
    for (const std::string& e : env) command += " '" + e + "'";
    command += std::string(" ") + EXAMORA_BIN + " > output.txt 2>&1";
    outcome.exitCode = shell(command);
    outcome.output = read("output.txt");
    Transcript t = parseTranscript(read("transcript.txt"));
    outcome.tones = std::move(t.tones);
    for (const char* f : {"script.keys", "transcript.txt", "output.txt"}) remove(f);
    return t;
  }

 private:
  std::string prefix_;
  TempDir dir_;
  std::optional<TempDir> driveB_;
};

}  // namespace program_test
