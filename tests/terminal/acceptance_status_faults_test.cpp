// The status save under a failing file layer: every step of it (create,
// write, a short write, flush, close, rename, the directory's flush) failing
// with a full disk, an I/O error and a read-only disk, once or for good. The
// status on disk is always the old record or the new one, whole, and no
// temporary file is left behind. Runs in a child process started in a
// directory of its own, since drive C: is the directory a process starts in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/dos_files.h"
#include "platform/headless.h"
#include "pty_harness.h"
#include "records/status_save.h"
#include "winlib/winlib.h"

namespace {

namespace fs = std::filesystem;

enum class Step { kCreate, kWrite, kShortWrite, kFlush, kClose, kRename, kDirectoryOpen, kDirectoryFlush };
const char* stepName(Step s) {
  static const char* names[] = {"create", "write",  "short write", "flush",
                                "close",  "rename", "dir open",    "dir flush"};
  return names[int(s)];
}

// Fails one step of the save `failures` times with `err`, and records what
// the save did to its temporary file.
struct FaultyDisk : pc::dos::FileSystem {
  Step step = Step::kWrite;
  int err = EIO;
  int failures = 0;
  int tempFd = -1, dirFd = -1;
  int creates = 0;               // opens of the temporary file
  long bytesIntoLastCreate = 0;  // written to the most recently created one

  bool fail(Step s) {
    if (step != s || failures <= 0) return false;
    --failures;
    errno = err;
    return true;
  }
  int open(const char* path, int flags, int mode) override {
    const std::string p = path;
    const std::string name = "/AUD.$ST";
    const bool temporary = p.size() >= name.size() &&
                           p.compare(p.size() - name.size(), name.size(), name) == 0 && (flags & O_CREAT);
    if (flags & O_DIRECTORY) {
      if (fail(Step::kDirectoryOpen)) return -1;
      return dirFd = FileSystem::open(path, flags, mode);
    }
    if (temporary) {
      ++creates;
      if (fail(Step::kCreate)) return -1;
      bytesIntoLastCreate = 0;
      return tempFd = FileSystem::open(path, flags, mode);
    }
    return FileSystem::open(path, flags, mode);
  }
  long write(int fd, const void* buffer, unsigned long count) override {
    if (fd == tempFd) {
      if (fail(Step::kWrite)) return -1;
      if (step == Step::kShortWrite && failures > 0 && count > 1) {
        // Half the bytes go out; the rest fails on the next call.
        const long n = FileSystem::write(fd, buffer, count / 2);
        if (n > 0) bytesIntoLastCreate += n;
        step = Step::kWrite;
        return n;
      }
      const long n = FileSystem::write(fd, buffer, count);
      if (n > 0) bytesIntoLastCreate += n;
      return n;
    }
    return FileSystem::write(fd, buffer, count);
  }
  int fsync(int fd) override {
    if (fd == tempFd && fail(Step::kFlush)) return -1;
    if (fd == dirFd && fail(Step::kDirectoryFlush)) return -1;
    return FileSystem::fsync(fd);
  }
  int close(int fd) override {
    const int rc = FileSystem::close(fd);
    if (fd == tempFd) {
      tempFd = -1;
      if (fail(Step::kClose)) return -1;  // closed all the same, as POSIX leaves it
    }
    if (fd == dirFd) dirFd = -1;
    return rc;
  }
  int rename(const char* from, const char* to) override {
    if (fail(Step::kRename)) return -1;
    return FileSystem::rename(from, to);
  }
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string newRecord() {
  std::array<uint8_t, formats::kStatusFileSize> record;
  records::buildStatusRecord(record);
  return std::string(record.begin(), record.end());
}

// The machine the save needs: a headless screen with its windows and a set.
void setUpMachine() {
  pc::headless::start();
  console::initDisplay();
  winlib::reset_screen();
  winlib::new_window(80, 1, 1, 25, 0, 0, 7, 0, 0, console::messageWindow);
  winlib::new_window(80, 1, 1, 24, 0, 0, 15, 0, 0, console::promptWindow);
  winlib::new_window(80, 3, 1, 22, 0, 0, 15, 0, 0, control::diskPromptWindow);
  control::sectionCode = "AUD";
  control::questionCount = 3;
  for (int p = 1; p <= 3; ++p) {
    control::QuestionRecord& q = control::question(p);
    q.number = int16_t(p);
    q.originalNumber = int16_t(p);
    q.key = 'B';
    q.answer = "ABC"[p - 1];
    q.correct = q.answer == q.key;
  }
  std::ofstream("HEADER") << "";
}

// Every case; failures are written to out. Runs in the child.
void runCases(std::ostream& out) {
  setUpMachine();
  const std::string oldRecord = newRecord().replace(0, 5, "older");
  const std::string fresh = newRecord();
  const Step steps[] = {Step::kCreate, Step::kWrite,  Step::kShortWrite,    Step::kFlush,
                        Step::kClose,  Step::kRename, Step::kDirectoryOpen, Step::kDirectoryFlush};
  for (Step step : steps) {
    for (int err : {ENOSPC, EIO, EROFS}) {
      for (int failures : {1, 1000}) {
        for (bool hadStatus : {true, false}) {
          for (bool quietly : {false, true}) {
            std::ostringstream what;
            what << stepName(step) << " " << std::strerror(err) << " x" << failures
                 << (hadStatus ? " over an old status" : " with no status") << (quietly ? " on a break" : "");
            fs::remove("AUD.SST");
            if (hadStatus) std::ofstream("AUD.SST", std::ios::binary) << oldRecord;
            FaultyDisk disk;
            disk.step = step;
            disk.err = err;
            disk.failures = failures;
            pc::dos::setFileSystem(&disk);
            bool saved = true;
            if (quietly)
              saved = records::saveStatusQuietly();
            else
              records::saveStatus();
            pc::dos::setFileSystem(nullptr);
            const bool exists = fs::exists("AUD.SST");
            const std::string now = exists ? readFile("AUD.SST") : "";
            // Past the rename the new record is in place even when the
            // directory's flush then fails; before it the old one stands.
            const bool afterRename = step == Step::kDirectoryOpen || step == Step::kDirectoryFlush;
            const bool retried = !quietly && failures == 1;
            const bool expectNew = afterRename || retried;
            if (expectNew ? now != fresh : (hadStatus ? now != oldRecord : exists))
              out << what.str() << ": the status on disk is neither the " << (expectNew ? "new" : "old")
                  << " one whole (" << now.size() << " bytes)\n";
            if (quietly && saved) out << what.str() << ": a failed save reported as done\n";
            if (disk.failures == failures) out << what.str() << ": the step was never reached\n";
            if (fs::exists("AUD.$ST")) out << what.str() << ": the temporary file is left behind\n";
            if (retried && disk.creates != 2)
              out << what.str() << ": " << disk.creates << " files created, not a fresh one for the retry\n";
            if (retried && disk.bytesIntoLastCreate != formats::kStatusFileSize)
              out << what.str() << ": the last attempt wrote " << disk.bytesIntoLastCreate << " bytes\n";
          }
        }
      }
    }
  }
}

TEST(AcceptanceStatusFaults, EveryFailingStepLeavesTheOldOrTheNewStatusWhole) {
  TempDir dir;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(pipeFds[0]);
    if (chdir(dir.path().c_str()) != 0) _exit(126);
    std::ostringstream failures;
    runCases(failures);
    const std::string text = failures.str();
    if (!text.empty() && ::write(pipeFds[1], text.data(), text.size()) < 0) _exit(125);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
  EXPECT_EQ(report, "");
}

}  // namespace
