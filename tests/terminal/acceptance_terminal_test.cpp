// The program and its terminal: too small a terminal, resizes, suspending
// and resuming, and the terminal's settings left as they were found.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <thread>

#include "acceptance_support.h"

namespace {

using namespace acceptance;

// The process state letter of /proc/PID/stat ('T' stopped), or 0.
char processState(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

bool waitForState(pid_t pid, char state) {
  for (int i = 0; i < 100; ++i) {
    if (processState(pid) == state) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

TEST(AcceptanceTerminal, TooSmallATerminalShowsTheNoticeUntilEnlarged) {
  Session s(80, 24);
  ASSERT_TRUE(s.expect("CPA Examora needs a terminal of 80 x 25; this one is 80 x 24."));
  EXPECT_NE(s.term().screen().find("Please enlarge the window to go on."), std::string::npos);
  s.term().resize(80, 25);
  ASSERT_TRUE(s.expect(kIntroPrompt));
  EXPECT_EQ(s.term().screen().find("needs a terminal"), std::string::npos) << s.term().screen();
  ASSERT_TRUE(s.press(" ", kSetPrompt));
  ASSERT_TRUE(s.press("1", kListKeys));
  s.leave();
}

// A break while the notice is shown ends the program as anywhere else.
TEST(AcceptanceTerminal, ABreakWhileTheTerminalIsTooSmallEndsTheProgram) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    Session s(80, 24);
    ASSERT_TRUE(s.expect("this one is 80 x 24"));
    kill(s.term().pid(), sig);
    EXPECT_EQ(s.term().waitExit(), 0) << "signal " << sig;
    EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes())) << sig;
  }
  // Shrunk with a set loaded and an answer not yet saved: the answer is kept.
  Session s;
  ASSERT_TRUE(s.openSet(1));
  ASSERT_TRUE(s.press(kEnter, "QUESTION : 1"));
  ASSERT_TRUE(s.press("C", "Press SPACE bar"));
  s.term().resize(80, 20);
  ASSERT_TRUE(s.expect("this one is 80 x 20"));
  kill(s.term().pid(), SIGTERM);
  EXPECT_EQ(s.term().waitExit(), 0);
  EXPECT_EQ(byNumber(s.status("AUD"), 1).answer, 'C');
}

// Shrunk below 80 x 25 the terminal shows the notice; enlarged again it shows
// every row of the screen as it was, without a key being pressed.
TEST(AcceptanceTerminal, AResizeRedrawsTheWholeScreen) {
  struct Case {
    const char* keys;  // from the question list
    const char* shown;
  } cases[] = {{"", "Question List"}, {"\r", "QUESTION : 1"}, {"\x1bOP", "CPA Examora Help"}};
  for (const Case& c : cases) {
    Session s;
    ASSERT_TRUE(s.openSet(1));
    if (*c.keys) {
      ASSERT_TRUE(s.press(c.keys, c.shown));
    }
    s.term().settle(300);
    const std::string before = s.term().screen();
    s.term().resize(60, 20);
    ASSERT_TRUE(s.expect("this one is 60 x 20")) << c.shown;
    s.term().resize(80, 25);
    ASSERT_TRUE(s.expect(c.shown)) << c.shown;
    s.term().settle(300);
    EXPECT_EQ(s.term().screen(), before) << c.shown;
    // Larger than needed: the screen stays in the top left corner, whole.
    s.term().resize(100, 30);
    s.term().settle(300);
    std::string top;
    for (int r = 0; r < 25; ++r) top += s.term().row(r) + "\n";
    EXPECT_EQ(top, before) << c.shown;
    for (int r = 25; r < 30; ++r) EXPECT_EQ(s.term().row(r), "") << r;
  }
}

TEST(AcceptanceTerminal, SuspendedItLeavesTheTerminalRestoredAndResumedItRedraws) {
  Session s(80, 25, EXAMORA_JOB_CONTROL);
  ASSERT_TRUE(s.openSet(1));
  ASSERT_TRUE(s.press("\r", "QUESTION : 1"));
  s.term().settle(300);
  const std::string question = s.term().screen();
  std::ifstream pidFile(fs::path(s.dir()) / "job.pid");
  int pid = 0;
  pidFile >> pid;
  ASSERT_GT(pid, 0);

  s.term().send("\x1a");  // the terminal's suspend key
  ASSERT_TRUE(waitForState(pid, 'T')) << "state " << processState(pid);
  s.term().settle(200);
  EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes()));
  EXPECT_EQ(s.term().screen().find("QUESTION : 1"), std::string::npos) << s.term().screen();
  int column, row;
  bool visible;
  s.term().cursor(column, row, visible);
  EXPECT_TRUE(visible);

  kill(pid, SIGCONT);
  ASSERT_TRUE(s.expect("QUESTION : 1"));
  s.term().settle(300);
  EXPECT_EQ(s.term().screen(), question);
  EXPECT_EQ(s.term().currentModes().c_lflag & ICANON, 0u) << "the program's own modes are back";
  // It goes on as before: an answer, then the end.
  ASSERT_TRUE(s.press("C", "That`s CORRECT !!"));
  ASSERT_TRUE(s.expect("Press SPACE bar"));
  ASSERT_TRUE(s.press(kEsc, "(A,B,C,D)"));
  ASSERT_TRUE(s.press(kEsc, kListKeys));
  s.leave();
  EXPECT_EQ(byNumber(s.status("AUD"), 1).answer, 'C');
}

// The terminal's settings, every field of them, after each way of ending.
TEST(AcceptanceTerminal, TheTerminalSettingsAreIdenticalBeforeAndAfter) {
  {
    Session s;
    ASSERT_TRUE(s.openSet(1));
    ASSERT_TRUE(s.press("\r", "QUESTION : 1"));
    ASSERT_TRUE(s.press(kEsc, kListKeys));
    s.leave();
    EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes()));
  }
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    Session s;
    ASSERT_TRUE(s.openSet(1));
    s.term().settle();
    kill(s.term().pid(), sig);
    EXPECT_EQ(s.term().waitExit(), 0) << sig;
    EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes())) << sig;
  }
}

}  // namespace
