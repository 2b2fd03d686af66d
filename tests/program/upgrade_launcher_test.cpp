// The launcher examora-start bringing a user's program directory up to a
// newer delivery: progress carried over, the old status kept aside, nothing
// touched while a program runs there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "formats/status_file.h"
#include "program_harness.h"

namespace {

namespace fs = std::filesystem;

using program_test::decodeStatusBytes;
using program_test::encodeStatusBytes;
using program_test::readBytes;
using program_test::shell;
using program_test::writeBytes;

// Everything but stem, key and module is fixed, so two editions of a set differ just where a test
// changes one of these three.
std::string question(const std::string& stem, char key, int module = 1) {
  return program_test::questionSource({module, 1, 0, key, stem}, "choice", "because", "");
}

// Both editions share this head and so keep the set code THY and the dictionary name, which the
// tests rely on when they look for THY.SST, THY.QS and LNCHDICT.DIK.
const std::string kHead = program_test::setHeader("Launcher Test Set", "THY", "LNCHDICT");
// This must stay below kHead: objects at this level in one file are initialised in the order they
// are defined.
const std::string kFirst = kHead + question("One, first edition.", 'A') + question("Two.", 'B') +
                           question("Three.", 'C');

// An installed copy in a temporary tree: bin/ with the launcher, the
// authoring tool and a stand-in for the program (it notes where it ran),
// share/cpa-examora/disk/ and the user's program directory home/.
class UpgradeLauncher : public testing::Test {
 protected:
  // Makes bin/ and the disk directory but not home/, so the first launch in a test starts without
  // a user directory. The launcher is told where home/ is and nothing else, so the delivery has to
  // lie in this place relative to bin/.
  void SetUp() override {
    fs::create_directories(root_ / "bin");
    fs::create_directories(disk());
    fs::path tools = fs::path(EXAMORA_MAKE).parent_path();
    fs::copy_file(tools / "examora-start", root_ / "bin/examora-start");
    fs::create_symlink(EXAMORA_MAKE, root_ / "bin/examora-make");
    // $0 is the path the script was started by, so the note lands in bin/examora.ran, where
    // launch() and programRan() expect it.
    writeBytes(root_ / "bin/examora", "#!/bin/sh\npwd > \"$0.ran\"\n");
    fs::permissions(root_ / "bin/examora", fs::perms::owner_all);
  }

  fs::path disk() const { return root_ / "share/cpa-examora/disk"; }
  fs::path home() const { return root_ / "home"; }

  // Replaces the delivery in disk() and leaves home() as it was; the change reaches the user at
  // the next launch(). A failed ASSERT leaves this helper only, and the calling test goes on.
  void deliver(const std::string& source) {
    writeBytes(root_ / "THY.set", source);
    std::string make = (root_ / "bin/examora-make").string(), d = disk().string();
    ASSERT_EQ(shell(make + " set " + (root_ / "THY.set").string() + " " + d + " >/dev/null"), 0);
    // HEADER is made from the set's own catalogue THY.cat, so that file can go only after this
    // step.
    ASSERT_EQ(shell(make + " catalogue " + d + "/HEADER " + d + "/THY.cat"), 0);
    fs::remove(disk() / "THY.cat");
  }

  // Runs the launcher; its standard error is kept in errors_.
  int launch() {
    // The note of an earlier launch would make programRan() true even if this launch started
    // nothing.
    fs::remove(root_ / "bin/examora.ran");
    int status = shell("EXAMORA_HOME=" + home().string() + " " + (root_ / "bin/examora-start").string() +
                       " 2>" + (root_ / "errors").string());
    errors_ = readBytes(root_ / "errors");
    return status;
  }
  // The note holds the working directory and a line feed, so this checks both that the program ran
  // and that it ran in home().
  bool programRan() const { return readBytes(root_ / "bin/examora.ran") == home().string() + "\n"; }

  // The user answers question 1 with B and marks question 3.
  std::string workOnFirstEdition() {
    // The delivered record is decoded, changed in three places and encoded again. The bytes are
    // returned so that a test can later look for exactly this progress, in THY.SST or in its
    // backup.
    formats::StatusFile s = decodeStatusBytes(readBytes(home() / "THY.SST"));
    // B is wrong in the first edition, whose key is A, and right in the second, whose key is B. An
    // upgrade therefore has to work out the correct flag again and cannot just copy it.
    s.questions[0].answer = 'B';
    s.questions[0].timeSpent.seconds = 42;
    s.questions[2].mark = '!';
    std::string progress = encodeStatusBytes(s);
    writeBytes(home() / "THY.SST", progress);
    return progress;
  }

  // tree_ has to be declared before root_, which is initialised from it.
  const program_test::TempDir tree_{"examora-launcher"};
  const fs::path root_ = tree_.path();
  std::string errors_;
};

TEST_F(UpgradeLauncher, CarriesProgressOverToANewerDelivery) {
  deliver(kFirst);
  ASSERT_EQ(launch(), 0) << errors_;
  EXPECT_TRUE(programRan());
  EXPECT_EQ(readBytes(home() / "THY.SST"), readBytes(disk() / "THY.SST"));
  std::string progress = workOnFirstEdition();

  // The same delivery again: nothing changes.
  ASSERT_EQ(launch(), 0) << errors_;
  // The user's status now differs from the delivered one. That difference alone must not count as
  // a new delivery, or the progress would be overwritten.
  EXPECT_EQ(readBytes(home() / "THY.SST"), progress);
  EXPECT_FALSE(fs::exists(home() / "THY.SST.bak"));

  // The second edition rewords question 1 and adds a fourth.
  deliver(kHead + question("One, second edition.", 'B') + question("Two.", 'B') + question("Three.", 'C') +
          question("Four.", 'D'));
  ASSERT_EQ(launch(), 0) << errors_;
  EXPECT_TRUE(programRan());
  EXPECT_NE(errors_.find("THY updated to the new delivery"), std::string::npos) << errors_;
  // These files are taken from the delivery unchanged; THY.SST is the one that is merged.
  for (const char* name : {"THY.QS", "HEADER", "LNCHDICT.DIK"})
    EXPECT_EQ(readBytes(home() / name), readBytes(disk() / name)) << name;
  EXPECT_EQ(readBytes(home() / "THY.SST.bak"), progress);
  formats::StatusFile now = decodeStatusBytes(readBytes(home() / "THY.SST"));
  EXPECT_EQ(now.questions[0].answer, 'B');
  EXPECT_EQ(now.questions[0].correct, 1);  // right under the new key
  EXPECT_EQ(now.questions[0].timeSpent.seconds, 42);
  EXPECT_EQ(now.questions[2].mark, '!');
  // Question 4 had no old record to carry over, so it starts unanswered, which is stored as E.
  EXPECT_EQ(now.questions[3].originalNumber, 4);
  EXPECT_EQ(now.questions[3].answer, 'E');
  // The text record number has to come from the new delivery, even though the answer beside it
  // comes from the old status.
  EXPECT_EQ(now.questions[0].textRecord,
            decodeStatusBytes(readBytes(disk() / "THY.SST")).questions[0].textRecord);

  // And that delivery again: the carried-over status stays as it is.
  std::string upgraded = readBytes(home() / "THY.SST");
  ASSERT_EQ(launch(), 0) << errors_;
  EXPECT_EQ(readBytes(home() / "THY.SST"), upgraded);
}

TEST_F(UpgradeLauncher, NoticesAChangedClassificationWithTheSameQuestionFile) {
  deliver(kFirst);
  ASSERT_EQ(launch(), 0) << errors_;
  workOnFirstEdition();
  deliver(kHead + question("One, first edition.", 'A') + question("Two.", 'B', 9) + question("Three.", 'C'));
  // Secures the point of the test: moving question 2 from module 1 to 9 leaves THY.QS the same
  // byte for byte, so comparing question files alone would miss this delivery.
  ASSERT_EQ(readBytes(home() / "THY.QS"), readBytes(disk() / "THY.QS"));
  ASSERT_EQ(launch(), 0) << errors_;
  formats::StatusFile now = decodeStatusBytes(readBytes(home() / "THY.SST"));
  EXPECT_EQ(now.questions[1].module, 9);
  EXPECT_EQ(now.questions[0].answer, 'B');
  EXPECT_EQ(now.questions[2].mark, '!');
}

TEST_F(UpgradeLauncher, KeepsTheOldStatusAsideWhenItCannotBeCarriedOver) {
  deliver(kFirst);
  ASSERT_EQ(launch(), 0) << errors_;
  std::string progress = workOnFirstEdition();
  // Without the old catalogue the old question count is unknown.
  fs::remove(home() / "HEADER");
  deliver(kHead + question("One, second edition.", 'B'));
  ASSERT_EQ(launch(), 0) << errors_;
  EXPECT_NE(errors_.find("to the new delivery; old progress kept in THY.SST.bak"), std::string::npos)
      << errors_;
  EXPECT_EQ(readBytes(home() / "THY.SST.bak"), progress);
  // Nothing is merged in this case: the status is the delivered one, and the user's work is found
  // in the backup alone.
  for (const char* name : {"THY.SST", "THY.QS", "HEADER"})
    EXPECT_EQ(readBytes(home() / name), readBytes(disk() / name)) << name;
}

TEST_F(UpgradeLauncher, LeavesTheDirectoryAloneWhileAProgramRunsThere) {
  deliver(kFirst);
  ASSERT_EQ(launch(), 0) << errors_;
  std::string progress = workOnFirstEdition(), questions = readBytes(home() / "THY.QS");
  // A flock belongs to the opening of the file, not to the process or its children. The launcher's
  // own opening of this file therefore meets the lock, even though the test started it.
  int fd = ::open((home() / ".examora.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // LOCK_NB makes the test fail at once, where a lock held elsewhere would otherwise leave it
  // waiting.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  deliver(kHead + question("One, second edition.", 'B'));
  ASSERT_EQ(launch(), 0) << errors_;
  // The lock holds back the upgrade, not the start: the program is still run, on the old files.
  EXPECT_TRUE(programRan());
  EXPECT_EQ(readBytes(home() / "THY.SST"), progress);
  EXPECT_EQ(readBytes(home() / "THY.QS"), questions);
  ::close(fd);
}

}  // namespace
