// Shared pieces of the console and program-control tests: a headless machine
// with the windows the dialogues use, the end of the program caught as an
// exception, and tests that run in a directory of their own.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/screen_windows.h"
#include "file_support.h"
#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "winlib/winlib.h"

namespace spine_test {

namespace fs = std::filesystem;

struct Ended {
  int code;
};
inline void throwEnded(int code) { throw Ended{code}; }

// The message line (row 25), the prompt line (row 24), the disk-prompt area
// and a list frame, made as the start-up takes them; the message line starts
// off the screen.
class SpineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::headless::start();
    pc::exitProc = nullptr;  // no exit routine left behind by an earlier test
    pc::setHaltInterceptor(&throwEnded);
    console::initDisplay();
    winlib::reset_screen();
    winlib::new_window(80, 1, 1, 25, 0, 0, 7, 0, 0, console::messageWindow);
    winlib::new_window(80, 1, 1, 24, 0, 0, 15, 0, 0, console::promptWindow);
    winlib::new_window(80, 3, 1, 22, 0, 0, 15, 0, 0, control::diskPromptWindow);
    winlib::new_window(80, 21, 1, 1, 4, 0, 15, 1, 0, control::qtframeWindow);
    winlib::new_window(80, 25, 1, 1, 0, 0, 0, 0, 0, control::setBackgroundWindow);
    for (winlib::WindowId id : {control::setBackgroundWindow, control::qtframeWindow,
                                control::diskPromptWindow, console::messageWindow}) {
      winlib::select_window(console::promptWindow);  // a window that stays: hidden ones must not be current
      winlib::hide_window(id);
    }
    control::setListWindow = -1;
    pc::headless::tones().clear();
  }
  void TearDown() override {
    pc::setHaltInterceptor(nullptr);
    winlib::drop_library();
  }
  // Tone periods heard at a frequency.
  static int tonesAt(int hz) {
    int n = 0;
    for (const auto& t : pc::headless::tones()) n += t.hz == hz;
    return n;
  }
};

using test_files::readBytes;
using test_files::writeBytes;

// Drive C: is the directory the process started in. A test that works on
// files there runs again in a fresh process started in an empty directory
// of its own: true in that process (go on), false in the first one, which
// has checked that the second passed.
inline bool inOwnDirectory() {
  if (std::getenv("SPINE_OWN_DIRECTORY")) return true;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  char pattern[] = "/tmp/spine-unit-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(99);
    setenv("SPINE_OWN_DIRECTORY", "1", 1);
    execl("/proc/self/exe", "unit_tests", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  fs::remove_all(dir);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test failed in its own directory";
  return false;
}

}  // namespace spine_test
