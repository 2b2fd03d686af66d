// Nothing is lost: a break during a set saves its status first, a second
// program on the same directory is turned away, and a program killed at any
// moment of saving leaves a whole status record.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "acceptance_support.h"

namespace {

using namespace acceptance;

// Each break while a question's answer is not yet saved (the status is
// written when the question screen is left): the answer is in the file and
// the program has ended through its exit routine.
TEST(AcceptanceNothingLost, BreaksDuringASetSaveTheAnswersGiven) {
  struct Case {
    const char* name;
    int signal;        // sent to the program, or 0 for the byte typed
    const char* byte;  // typed on the terminal
    bool exam;
  } cases[] = {
      {"SIGHUP", SIGHUP, "", false}, {"SIGTERM", SIGTERM, "", false},
      {"SIGINT", SIGINT, "", false}, {"Ctrl-C", 0, "\x03", false},
      {"Ctrl-\\", 0, "\x1c", false}, {"SIGTERM in an exam", SIGTERM, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    ASSERT_TRUE(s.openSet(1));
    if (c.exam) {
      ASSERT_TRUE(s.press(kF2, "(F/R)"));
      ASSERT_TRUE(s.press("F", "  Exam  "));
      ASSERT_TRUE(s.expect(kListKeys));
    }
    ASSERT_TRUE(s.press(kEnter, "QUESTION : 1"));
    ASSERT_TRUE(s.press("C", c.exam ? "QUESTION : 2" : "Press SPACE bar"));
    ASSERT_TRUE(s.press(kDown, c.exam ? "QUESTION : 3" : "QUESTION : 2"));
    s.term().settle();
    if (c.signal)
      kill(s.term().pid(), c.signal);
    else
      s.term().send(c.byte);
    EXPECT_EQ(s.term().waitExit(), 0);
    EXPECT_NE(s.term().screen().find(kFarewell), std::string::npos) << s.term().screen();
    EXPECT_TRUE(modesEqual(s.term().initialModes(), s.term().currentModes()));
    const formats::StatusFile status = s.status("AUD");
    const formats::QuestionRecord q1 = byNumber(status, 1);
    EXPECT_EQ(q1.answer, 'C');
    EXPECT_EQ(q1.correct, 1);
    EXPECT_EQ(status.examMode, c.exam ? 1 : 0);
    EXPECT_EQ(q1.examTaken, c.exam ? 1 : 0);
    EXPECT_FALSE(fs::exists(s.path("AUD.$ST")));
  }
}

// The terminal really closed (its master side), not a signal sent by hand:
// the program on it gets the hang-up and its input ends. Driven without the
// emulator, by words of its raw output.
TEST(AcceptanceNothingLost, ClosingTheTerminalSavesTheAnswersGiven) {
  for (int rows : {25, 24}) {  // on a screen, and while the too-small notice is shown
    SCOPED_TRACE(rows);
    TempDir dir;
    for (const auto& entry : fs::directory_iterator(EXAMORA_DISK)) fs::copy(entry.path(), dir.path());
    winsize size{};
    size.ws_col = 80;
    size.ws_row = rows;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("EXAMORA_SOUND", "off", 1);
      execl(EXAMORA_BIN, EXAMORA_BIN, static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string output;
    const auto waitFor = [&](const std::string& word) {
      for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        if (output.find(word) != std::string::npos) return true;
        pollfd p{master, POLLIN, 0};
        char buffer[8192];
        if (poll(&p, 1, 50) > 0) {
          const ssize_t n = read(master, buffer, sizeof buffer);
          if (n > 0) output.append(buffer, size_t(n));
        }
      }
      ADD_FAILURE() << "not sent: " << word;
      return false;
    };
    const auto type = [&](const char* keys, const std::string& word) {
      std::this_thread::sleep_for(200ms);  // past the screen's discarding of keys typed ahead
      output.clear();
      return write(master, keys, std::strlen(keys)) > 0 && waitFor(word);
    };
    if (rows == 25) {
      ASSERT_TRUE(waitFor("begin"));
      ASSERT_TRUE(type(" ", "Select"));
      ASSERT_TRUE(type("1", "CPA"));
      ASSERT_TRUE(type("\r", "QUESTION"));
      ASSERT_TRUE(type("C", "RATIONALE"));
    } else {
      ASSERT_TRUE(waitFor("enlarge"));
    }
    close(master);
    int wstatus = -1;
    pid_t ended = 0;
    for (int i = 0; i < 100 && ended == 0; ++i) {
      ended = waitpid(pid, &wstatus, WNOHANG);
      if (ended == 0) std::this_thread::sleep_for(50ms);
    }
    if (ended == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      FAIL() << "the program went on after its terminal was closed";
    }
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << wstatus;
    EXPECT_EQ(byNumber(readStatus(fs::path(dir.path()) / "AUD.SST"), 1).answer, rows == 25 ? 'C' : 'E');
  }
}

int hundredths(const formats::TimeRecord& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

// The time spent on the question shown when the break comes is charged to it,
// and in an exam the exam's time up to the break is kept, as leaving the list
// would have done.
TEST(AcceptanceNothingLost, ABreakKeepsTheTimeOfTheQuestionShownAndOfTheExam) {
  for (bool exam : {false, true}) {
    SCOPED_TRACE(exam ? "EXAM mode" : "STUDY/REVIEW mode");
    Session s;
    ASSERT_TRUE(s.openSet(1));
    if (exam) {
      ASSERT_TRUE(s.press(kF2, "(F/R)"));
      ASSERT_TRUE(s.press("F", "  Exam  "));
      ASSERT_TRUE(s.expect(kListKeys));
    }
    ASSERT_TRUE(s.press(kEnter, "QUESTION : 1"));
    s.term().settle(1200);
    kill(s.term().pid(), SIGTERM);
    EXPECT_EQ(s.term().waitExit(), 0);
    const formats::StatusFile status = s.status("AUD");
    EXPECT_GE(hundredths(byNumber(status, 1).timeSpent), 100);
    if (exam) {
      EXPECT_GE(hundredths(status.examDuration), 100);
    }
  }
}

// The second program says why on standard error and ends with status 1
// without a byte to the terminal; the first goes on and saves its work.
TEST(AcceptanceNothingLost, ASecondProgramOnTheSameDirectoryIsTurnedAway) {
  Session first;
  ASSERT_TRUE(first.openSet(1));
  ASSERT_TRUE(first.press(kEnter, "QUESTION : 1"));
  const std::string command = std::string("exec '") + EXAMORA_BIN + "' 2> second.err";
  PtyProgram second({"/bin/sh", "-c", command}, first.dir(), {});
  EXPECT_EQ(second.waitExit(), 1);
  EXPECT_EQ(second.rawOutput(), "");
  EXPECT_EQ(readBytes(first.path("second.err")),
            "examora: another CPA Examora is already running in this directory; its progress would be "
            "overwritten\n");
  ASSERT_TRUE(first.press("A", "Wrong one!"));
  ASSERT_TRUE(first.expect("Press SPACE bar"));
  ASSERT_TRUE(first.press(kEsc, "(A,B,C,D)"));
  ASSERT_TRUE(first.press(kEsc, kListKeys));
  first.leave();
  EXPECT_EQ(byNumber(first.status("AUD"), 1).answer, 'A');
  // Once the first has ended the directory is free again.
  PtyProgram third({EXAMORA_BIN}, first.dir(), {});
  EXPECT_TRUE(third.waitForText(kIntroPrompt)) << third.screen();
}

// The program run headless with a script that answers question 1 and leaves
// the list again and again (two saves a round), killed at random moments.
TEST(AcceptanceNothingLost, KilledAtAnyMomentTheStatusIsAWholeRecord) {
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(EXAMORA_DISK)) fs::copy(entry.path(), dir.path());
  const fs::path status = fs::path(dir.path()) / "AUD.SST";
  const formats::StatusFile delivered = readStatus(status);
  std::string script = "x ";
  for (int round = 0; round < 400; ++round)
    script += std::string("1 Enter ") + "ABCD"[round % 4] + " Esc Esc Esc ";
  { std::ofstream(fs::path(dir.path()) / "script.keys") << script << "Esc\n"; }
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> moment(0, 400);
  int changed = 0;
  for (int run = 0; run < 30; ++run) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      setenv("EXAMORA_HEADLESS_SCRIPT", "script.keys", 1);
      setenv("EXAMORA_HEADLESS_OUT", "/dev/null", 1);
      execl(EXAMORA_BIN, EXAMORA_BIN, static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    kill(pid, SIGKILL);
    int wstatus;
    waitpid(pid, &wstatus, 0);
    ASSERT_EQ(fs::file_size(status), uintmax_t(formats::kStatusFileSize)) << "run " << run;
    const formats::StatusFile now = readStatus(status);
    for (int p = 1; p < formats::kMaxQuestions; ++p) {  // all but question 1 as delivered
      const auto& was = delivered.questions[p];
      const auto& is = now.questions[p];
      ASSERT_TRUE(was.number == is.number && was.key == is.key && was.module == is.module &&
                  was.answer == is.answer)
          << "run " << run << " position " << p + 1;
    }
    const char answer = byNumber(now, 1).answer;
    EXPECT_NE(std::string("ABCDE").find(answer), std::string::npos) << "run " << run;
    changed += answer != 'E';
  }
  EXPECT_GT(changed, 0) << "no run was killed after a save";
  // The next start clears what a killed save left behind.
  { std::ofstream(fs::path(dir.path()) / "script.keys") << "x Esc\n"; }
  const std::string command = "cd '" + dir.path() + "' && EXAMORA_HEADLESS_SCRIPT=script.keys " +
                              "EXAMORA_HEADLESS_OUT=/dev/null '" + EXAMORA_BIN + "' > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "AUD.$ST"));
  EXPECT_EQ(fs::file_size(status), uintmax_t(formats::kStatusFileSize));
}

}  // namespace
