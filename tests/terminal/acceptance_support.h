// The program on the delivered disk in a real terminal: a fresh copy of the
// disk per session, the keys a terminal sends, and the status files read back.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formats/status_file.h"
#include "pty_harness.h"

namespace acceptance {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Keys as an xterm sends them.
inline const std::string kEnter = "\r", kEsc = "\x1b", kDown = "\x1b[B", kUp = "\x1b[A", kRight = "\x1b[C",
                         kF1 = "\x1bOP", kF2 = "\x1bOQ", kF10 = "\x1b[21~";

inline const std::string kIntroPrompt = "Press any key to begin the program";
inline const std::string kSetPrompt = "Select a Question Set";
inline const std::string kListKeys = "to select a Q . . .";
inline const std::string kFarewell = "Thanks for using CPA Examora!!";

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Decodes a status file; fails the test when it is not a whole record.
inline formats::StatusFile readStatus(const fs::path& path) {
  const std::string bytes = readBytes(path);
  formats::StatusFile status;
  std::string error;
  EXPECT_TRUE(
      formats::decodeStatus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), status, error))
      << path << ": " << error;
  return status;
}

// The record of the question with the given number.
inline formats::QuestionRecord byNumber(const formats::StatusFile& status, int number) {
  for (const auto& q : status.questions)
    if (q.number == number) return q;
  ADD_FAILURE() << "no question numbered " << number;
  return {};
}

inline bool modesEqual(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// A copy of the delivered disk and the program started on it.
class Session {
 public:
  // launcher: a program that runs the program given after it (empty: none).
  explicit Session(int columns = 80, int rows = 25, const std::string& launcher = "",
                   const std::vector<std::string>& env = {"EXAMORA_SOUND=off"}) {
    for (const auto& entry : fs::directory_iterator(EXAMORA_DISK)) fs::copy(entry.path(), dir_.path());
    std::vector<std::string> argv;
    if (!launcher.empty()) argv.push_back(launcher);
    argv.push_back(EXAMORA_BIN);
    program_ = std::make_unique<PtyProgram>(argv, dir_.path(), env, columns, rows);
  }
  const std::string& dir() const { return dir_.path(); }

  PtyProgram& term() { return *program_; }
  fs::path path(const std::string& name) const { return fs::path(dir_.path()) / name; }
  formats::StatusFile status(const std::string& section) const { return readStatus(path(section + ".SST")); }
  std::string delivered(const std::string& name) const { return readBytes(fs::path(EXAMORA_DISK) / name); }

  // Sends keys once the screen is quiet (keys typed ahead are discarded by
  // most screens), then waits for the text; false, with the screen reported,
  // when it does not come.
  bool press(const std::string& keys, const std::string& text, std::chrono::milliseconds limit = 5s) {
    program_->settle();
    program_->send(keys);
    return expect(text, limit);
  }
  bool expect(const std::string& text, std::chrono::milliseconds limit = 5s) {
    if (program_->waitForText(text, limit)) {
      program_->settle(100);  // the rest of the screen drawn
      return true;
    }
    ADD_FAILURE() << "not shown: \"" << text << "\"\n" << program_->screen();
    return false;
  }

  // From the start to the question list of set n (1..4).
  bool openSet(int n, const std::string& listText = kListKeys) {
    return expect(kIntroPrompt) && press(" ", kSetPrompt) && press(std::to_string(n), listText);
  }

  // From the question list back to the set list, then the end of the program.
  void leave() {
    if (!press(kEsc, "Question Set List")) return;
    program_->settle();
    program_->send(kEsc);
    EXPECT_EQ(program_->waitExit(), 0);
    EXPECT_NE(program_->screen().find(kFarewell), std::string::npos) << program_->screen();
    EXPECT_TRUE(modesEqual(program_->initialModes(), program_->currentModes()));
  }

 private:
  TempDir dir_;
  std::unique_ptr<PtyProgram> program_;
};

}  // namespace acceptance
