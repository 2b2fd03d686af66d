// Keys, the message line, one-character prompts, aborts and file look-up.
#include <cstdlib>

#include "console/dialogue.h"
#include "control_spine_support.h"
#include "platform/backend.h"
#include "platform/keyboard.h"

namespace {

using spine_test::Ended;
using spine_test::SpineTest;

// An empty derived fixture gives these tests a suite name of their own while keeping what
// SpineTest sets up and tears down.
class ConsoleDialogue : public SpineTest {};

// Rows count from 1, so 25 is the bottom line, where messages appear, and 24 is the prompt line
// above it.
std::string rowText(int row) { return pc::headless::screenRow(row); }

// A zero byte announces an extended key, whose code is its scan code plus 128, kept to eight bits.
// F1 gives 59 + 128 = 187, and 200 + 128 = 328 wraps to 72. Any other first byte is the code
// itself.
TEST_F(ConsoleDialogue, KeyCodesFollowTheExtendedKeyRule) {
  struct Case {
    std::vector<uint8_t> bytes;
    console::KeyCode code;
  } cases[] = {
      {{'a'}, 'a'},           {{13}, console::kKeyEnter}, {{27}, console::kKeyEsc},
      {{0, 59}, console::kKeyF1}, {{0, 68}, console::kKeyF10}, {{0, 61}, 189},
      {{0, 72}, console::kKeyUp}, {{0, 81}, console::kKeyPgDn},
      {{187}, console::kKeyF1},  // Alt+187 on the numeric pad reads as F1
      {{0, 200}, 72},            // a scan code of 128 or more wraps around
      {{0, 128}, 0},
  };
  for (const Case& c : cases) {
    for (uint8_t b : c.bytes) pc::queueKeyByte(b);
    EXPECT_EQ(console::readKey(), c.code) << int(c.bytes.back());
  }
  // A two-byte key must be taken as a pair, so a scan code left behind by any case would show up
  // here.
  EXPECT_FALSE(pc::keyWaiting());
}

TEST_F(ConsoleDialogue, FlushKeysDiscardsWhatIsWaitingAndNothingMore) {
  console::flushKeys();  // nothing waiting: returns at once
  pc::queueKeyByte('x');
  pc::queueExtendedKey(59);
  console::flushKeys();
  EXPECT_FALSE(pc::keyWaiting());
  // This key arrives after the flush and must still be readable.
  pc::headless::script("y");
  EXPECT_EQ(console::readKey(), 'y');
}

// Only Enter is replaced by the default. Esc comes back as 27, so a caller can tell it from
// acceptance, and F1 as 59 + 128 = 187.
TEST_F(ConsoleDialogue, PromptCharReturnsTheKeyOrTheDefaultForEnter) {
  struct Case {
    const char* key;
    console::KeyCode expected;
  } cases[] = {{"Enter", '#'}, {"r", 'r'}, {"Esc", 27}, {"F1", 187}, {"7", '7'}};
  for (const Case& c : cases) {
    pc::headless::script(c.key);
    EXPECT_EQ(console::promptChar("Pick", '#'), c.expected) << c.key;
  }
}

TEST_F(ConsoleDialogue, PromptCharShowsTheDefaultUnderTheCursorAndLeavesAnEmptyPrompt) {
  winlib::select_window(control::qtframeWindow);
  // Hidden beforehand, so the size of 8 checked at the end can only come from the prompt.
  console::setCursorShape(console::cursorHidden);
  // The snapshot is taken while promptChar waits, before x answers it; afterwards the prompt line
  // is blank again.
  pc::headless::script("@snap x");
  console::promptChar("Select . . . ", 'R');
  std::istringstream shown(pc::headless::snapshots().back());
  std::string row24;
  // Each getline overwrites the string, so after 24 reads it holds the 24th line.
  for (int i = 0; i < 24; ++i) std::getline(shown, row24);
  // "Select . . . " + " R " centred on 80 columns: 16 characters from column 33.
  EXPECT_EQ(row24.substr(32, 16), "Select . . .  R ");
  EXPECT_EQ(tonesAt(20), 1);
  // After the prompt: an empty line, the block cursor, the caller's window current.
  EXPECT_EQ(rowText(24), std::string(80, ' '));
  EXPECT_EQ(winlib::current_window(), control::qtframeWindow);
  int column, row, size;
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(size, 8);
}

TEST_F(ConsoleDialogue, MessagesReplaceEachOtherAndClearingHidesTheLine) {
  winlib::select_window(control::qtframeWindow);
  console::showMessage("first message");
  EXPECT_NE(rowText(25).find("first message"), std::string::npos);
  console::showMessage("second");
  // The first text is 13 characters and starts further left than the second, so leftovers would
  // show beside the shorter one.
  EXPECT_EQ(rowText(25).find("first"), std::string::npos);
  // Centred: (80 - 6) / 2 = 37, counted from 0.
  EXPECT_EQ(rowText(25).find("second"), 37u);
  EXPECT_EQ(winlib::current_window(), control::qtframeWindow);
  console::clearMessage();
  EXPECT_FALSE(winlib::window_on_screen(console::messageWindow));
  EXPECT_EQ(winlib::current_window(), control::qtframeWindow);
  const std::string before = pc::headless::screenText();
  console::clearMessage();  // nothing shown: the screen stays as it is
  EXPECT_EQ(pc::headless::screenText(), before);
}

// In the tests the end of the program arrives as an Ended exception carrying the exit code, so
// returning normally is the failure.
TEST_F(ConsoleDialogue, AbortWithMessageShowsTheTextInStandoutAndEndsWithCodeZero) {
  try {
    console::abortWithMessage("Bad HEADER File!");
    FAIL() << "abortWithMessage returned";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  const std::string line = "Program ABORTED: Bad HEADER File!";
  const size_t at = rowText(25).find(line);
  ASSERT_NE(at, std::string::npos) << rowText(25);
  // find counts from 0 and attrAt from 1, so at + 1 is the P of Program. The prefix is 17
  // characters long, which puts the text at at + 18. Bit 80h of the attribute marks the standout.
  EXPECT_FALSE(pc::headless::attrAt(int(at) + 1, 25) & 0x80);
  EXPECT_TRUE(pc::headless::attrAt(int(at) + 18, 25) & 0x80);  // 'B' of the text
}

TEST_F(ConsoleDialogue, AbortProgramResetsTheScreenAndEndsWithCodeZero) {
  console::showMessage("something");
  try {
    console::abortProgram();
    FAIL() << "abortProgram returned";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(winlib::window_count(), 1);
  EXPECT_EQ(rowText(25), std::string(80, ' '));
}

// File look-up: drives A: and B: are directories of their own, C: is the
// process's directory, where a uniquely named file is put.
class ConsoleFileLookup : public ::testing::Test {
 protected:
  // mkdtemp writes the final name over the X's, so the templates must be writable arrays. The
  // process id in the file name keeps test processes sharing one current directory apart.
  void SetUp() override {
    char a[] = "/tmp/spine-a-XXXXXX", b[] = "/tmp/spine-b-XXXXXX";
    driveA_ = mkdtemp(a);
    driveB_ = mkdtemp(b);
    setenv("EXAMORA_DRIVE_A", driveA_.c_str(), 1);
    setenv("EXAMORA_DRIVE_B", driveB_.c_str(), 1);
    name_ = "SPN" + std::to_string(getpid());
  }
  // Removing a name that does not exist is no error, so this also suits tests that put nothing on
  // C:.
  void TearDown() override {
    unsetenv("EXAMORA_DRIVE_A");
    unsetenv("EXAMORA_DRIVE_B");
    std::filesystem::remove_all(driveA_);
    std::filesystem::remove_all(driveB_);
    std::filesystem::remove(name_);
  }
  void putOn(char drive) {
    const std::string dir = drive == 'A' ? driveA_ : drive == 'B' ? driveB_ : std::string(".");
    spine_test::writeBytes(dir + "/" + name_, "x");
  }
  std::string driveA_, driveB_, name_;
};

TEST_F(ConsoleFileLookup, FileExistsOnlyForAReadableFile) {
  putOn('B');
  std::filesystem::create_directory(driveA_ + "/SUB");
  EXPECT_TRUE(console::fileExists("B:" + name_));
  EXPECT_TRUE(console::fileExists("b:\\" + name_));
  EXPECT_FALSE(console::fileExists(""));
  EXPECT_FALSE(console::fileExists("A:SUB"));       // a directory
  EXPECT_FALSE(console::fileExists("A:" + name_));  // not there
  unsetenv("EXAMORA_DRIVE_A");
  EXPECT_FALSE(console::fileExists("A:" + name_));  // drive not ready
}

// With A and B both holding the file and C given, B wins because it comes before A. When nothing
// is found, the name is left on A, the last drive tried.
TEST_F(ConsoleFileLookup, LocateTriesTheGivenDriveThenBCA) {
  struct Case {
    std::vector<char> on;
    char given;
    bool found;
    char result;
  } cases[] = {
      {{'C'}, 'A', true, 'C'},      {{'B'}, 'C', true, 'B'}, {{'A'}, 'C', true, 'A'},
      {{'A', 'B'}, 'C', true, 'B'}, {{'A', 'C'}, 'A', true, 'A'}, {{}, 'C', false, 'A'},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp, so cleaning first and setting up again gives each case
    // empty drives without leaving directories behind.
    TearDown();
    SetUp();
    for (char d : c.on) putOn(d);
    std::string name = std::string(1, c.given) + ":" + name_;
    EXPECT_EQ(console::locateOnDrives(name), c.found) << c.given;
    EXPECT_EQ(name, std::string(1, c.result) + ":" + name_);
  }
}

TEST_F(ConsoleFileLookup, ADriveThatIsNotReadyDoesNotStopTheSearch) {
  putOn('A');
  // Only the variable changes; driveB_ keeps the real directory, which TearDown still removes.
  setenv("EXAMORA_DRIVE_B", "/nonexistent/spine-drive", 1);
  std::string name = "C:" + name_;
  EXPECT_TRUE(console::locateOnDrives(name));
  EXPECT_EQ(name, "A:" + name_);
}

}  // namespace
