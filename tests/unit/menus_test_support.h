// Shared pieces of the menu, pick list and help tests: a headless machine with
// a reset screen whose program ends are caught, fixture folders under the
// start directory, and screen reading.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_support.h"
#include "headless_support.h"
#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "winlib/winlib.h"

namespace menus_test {

using headless_test::Halted;
using headless_test::throwHalt;

// The headless machine with an error place cleared, and fixture folders.
class HeadlessTest : public headless_test::HeadlessFixture {
 protected:
  void SetUp() override {
    pc::errorPlace = nullptr;
    HeadlessFixture::SetUp();
  }
  void TearDown() override {
    HeadlessFixture::TearDown();
    for (const auto& dir : dirs_) std::filesystem::remove_all(dir);
  }

  // A fresh folder under the start directory; dosPrefix names it for DOS
  // ("folder\").
  std::filesystem::path makeDir(std::string& dosPrefix) {
    static int serial = 0;
    const std::string name = "mnfix_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
    dirs_.push_back(std::filesystem::current_path() / name);
    std::filesystem::create_directories(dirs_.back());
    dosPrefix = name + "\\";
    return dirs_.back();
  }

  static void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    test_files::writeBytes(path, bytes);
  }

  std::vector<std::filesystem::path> dirs_;
};

// count characters of a screen row from column on, as code page 437 bytes.
inline std::string screenChars(int column, int row, int count) {
  std::string out;
  for (int c = column; c < column + count; ++c) out += char(pc::headless::charAt(c, row));
  return out;
}

// Row of a snapshot (1-based), as UTF-8.
inline std::string snapshotRow(const std::string& screen, int row) {
  size_t start = 0;
  for (int i = 1; i < row; ++i) start = screen.find('\n', start) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

// Runs action until it reads past the key script, so that the screen can be
// inspected as the user sees it while the code waits for a key.
template <class Action>
void runUntilScriptEnds(Action action) {
  try {
    action();
    ADD_FAILURE() << "returned before the script ran out";
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, 0);
    EXPECT_TRUE(pc::headless::scriptExhausted());
  }
}

}  // namespace menus_test
