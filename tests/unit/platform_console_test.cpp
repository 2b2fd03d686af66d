// The console text layer, the headless backend and the exit chain.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/console_text.h"
#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace {

// Carries the exit code out of a program end, so a test can catch it and go on instead of losing
// the process.
struct ProgramEnded : std::runtime_error {
  int code;
  explicit ProgramEnded(int c) : std::runtime_error("ended"), code(c) {}
};
// The interceptor must not return, so it leaves by throwing.
[[noreturn]] void throwOnHalt(int code) { throw ProgramEnded(code); }

class PlatformConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::headless::start();
    pc::setHaltInterceptor(throwOnHalt);
  }
  // These globals outlive the test; a handler or error place left set would reach the next one.
  void TearDown() override {
    pc::setHaltInterceptor(nullptr);
    pc::exitProc = nullptr;
    pc::errorPlace = nullptr;
  }
  // Columns count from 1 and string offsets from 0, hence from - 1.
  static std::string rowText(int row, int from, int count) {
    return pc::headless::screenRow(row).substr(from - 1, count);
  }
};

TEST_F(PlatformConsole, WritesWrapAndScrollInsideTheRegion) {
  pc::console::setRegion(11, 3, 15, 4);  // 5 columns, 2 rows
  pc::console::setTextAttr(0x1F);
  pc::console::writeText("abcdefg");
  EXPECT_EQ(rowText(3, 11, 5), "abcde");
  EXPECT_EQ(rowText(4, 11, 2), "fg");
  // The cursor position is relative to the region: after "fg" it is column 3, which is screen
  // column 13.
  EXPECT_EQ(pc::console::whereX(), 3);
  pc::console::writeText("hij");  // fills the last row and scrolls
  EXPECT_EQ(rowText(3, 11, 5), "fghij");
  EXPECT_EQ(rowText(4, 11, 5), "     ");
  // The row that scrolls in takes the current text attribute, not the default 0x07.
  EXPECT_EQ(pc::headless::attrAt(11, 4), 0x1F);
  EXPECT_EQ(rowText(3, 10, 1), " ");  // nothing outside the region
  EXPECT_EQ(pc::headless::attrAt(16, 3), 0x07);
}

TEST_F(PlatformConsole, ControlCharactersAndClearing) {
  pc::console::setRegion(1, 1, 80, 25);
  // A carriage return only goes back to column 1, so X replaces the a. The line feed moves down
  // and keeps the column, which leaves the cursor at 2, 2.
  pc::console::writeText("abc\rX\n");
  EXPECT_EQ(rowText(1, 1, 3), "Xbc");
  EXPECT_EQ(pc::console::whereX(), 2);
  EXPECT_EQ(pc::console::whereY(), 2);
  pc::console::writeChar(8);
  EXPECT_EQ(pc::console::whereX(), 1);
  pc::console::writeChar(7);
  EXPECT_EQ(pc::headless::bells(), 1);
  // Clearing starts at the cursor itself: from column 2 the b and c go and the X stays.
  pc::console::gotoXY(2, 1);
  pc::console::clearEol();
  EXPECT_EQ(rowText(1, 1, 3), "X  ");
  pc::console::setRegion(5, 5, 90, 6);  // does not fit: ignored
  int l, t, r, b;
  pc::console::getRegion(l, t, r, b);
  EXPECT_EQ(r, 80);
}

TEST_F(PlatformConsole, ScrollingRectanglesByTheBios) {
  for (int row = 0; row < 4; ++row) {
    // The BIOS-style calls count columns and rows from 0, whereas rowText and attrAt count from 1.
    pc::setCursorPosition(0, row);
    pc::writeCharAttr(uint8_t('1' + row), 0x07, 3);
  }
  // The rows 1, 2, 3, 4 become 2, 3, 4, blank, and the blank row gets the attribute passed in.
  pc::scrollUp(1, 0x70, 0, 0, 2, 3);
  EXPECT_EQ(rowText(1, 1, 3), "222");
  EXPECT_EQ(rowText(4, 1, 3), "   ");
  EXPECT_EQ(pc::headless::attrAt(1, 4), 0x70);
  // Moving down by 2 leaves two blank rows, then the 2s and the 3s; the old rows 3 and 4 drop out.
  pc::scrollDown(2, 0x07, 0, 0, 2, 3);
  EXPECT_EQ(rowText(3, 1, 3), "222");
  pc::scrollUp(0, 0x07, 0, 0, 2, 3);  // 0 rows clears
  EXPECT_EQ(rowText(3, 1, 3), "   ");
}

TEST_F(PlatformConsole, ScriptedKeysArriveOneWaitAtATime) {
  // The caret marks a key that is already waiting before the program asks. F1 is an extended key
  // and takes two reads, a 0 and then its scan code 59.
  pc::headless::script("^F1 Enter ab");
  EXPECT_TRUE(pc::keyWaiting());  // typed ahead
  EXPECT_EQ(pc::readConsoleChar(), 0);
  EXPECT_EQ(pc::readConsoleChar(), 59);
  EXPECT_FALSE(pc::keyWaiting());  // the rest comes as the program asks
  EXPECT_EQ(pc::readConsoleChar(), 13);
  EXPECT_EQ(pc::readConsoleChar(), 'a');
  EXPECT_EQ(pc::readConsoleChar(), 'b');
  try {
    pc::readConsoleChar();
    FAIL() << "reading past the script must end the program";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.code, 0);
  }
  EXPECT_TRUE(pc::headless::scriptExhausted());
}

TEST_F(PlatformConsole, TheClockIsSetAndMovedByTheScript) {
  pc::headless::setClock({2026, 12, 31, 4}, {23, 59, 59, 95});
  // 100 ms after 23:59:59.95 is 00:00:00.05, so the step carries through every field into the new
  // year.
  pc::delayMs(100);
  pc::DosDate date = pc::getDate();
  pc::DosTime time = pc::getTime();
  EXPECT_EQ(date.year, 2027);
  EXPECT_EQ(date.month, 1);
  EXPECT_EQ(date.day, 1);
  EXPECT_EQ(date.dayOfWeek, 5);  // a Friday
  EXPECT_EQ(time.hour, 0);
  EXPECT_EQ(time.hundredths, 5);
  pc::headless::script("@clock=10:20:30.40 x");
  // The script's clock command takes effect on the way to the next key, so a key has to be read
  // before the time is checked.
  pc::readConsoleChar();
  time = pc::getTime();
  EXPECT_EQ(time.minute, 20);
  EXPECT_EQ(time.hundredths, 40);
}

TEST_F(PlatformConsole, TonesAreRecordedWithTheirDurations) {
  pc::speakerOn(500);
  pc::delayMs(50);
  pc::speakerOff();
  // No delay between on and off: the tone is still recorded, with a length of 0.
  pc::speakerOn(20);
  pc::speakerOff();
  ASSERT_EQ(pc::headless::tones().size(), 2u);
  EXPECT_EQ(pc::headless::tones()[0].hz, 500);
  EXPECT_EQ(pc::headless::tones()[0].ms, 50);
  EXPECT_EQ(pc::headless::tones()[1].ms, 0);
}

// Exit handlers take no arguments, so they report through globals: each stores its place in the
// running order.
int g_order = 0;
int g_firstRan = 0, g_secondRan = 0;
pc::ExitHandler g_savedBySecond = nullptr;
void firstHandler() { g_firstRan = ++g_order; }
void secondHandler() {
  g_secondRan = ++g_order;
  pc::exitProc = g_savedBySecond;  // hands on to the handler registered before
}

TEST_F(PlatformConsole, TheExitChainRunsEachHandlerOnceLastRegisteredFirst) {
  g_order = g_firstRan = g_secondRan = 0;
  pc::exitProc = firstHandler;
  // There is a single exitProc, so a new handler has to save the previous one and put it back when
  // it runs. firstHandler sets nothing, which ends the chain.
  g_savedBySecond = pc::exitProc;
  pc::exitProc = secondHandler;
  try {
    pc::runError(152, "test");
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.code, 152);
  }
  EXPECT_EQ(g_secondRan, 1);
  EXPECT_EQ(g_firstRan, 2);
  EXPECT_STREQ(pc::errorPlace, "test");
  EXPECT_EQ(pc::exitCode, 152);
}

TEST_F(PlatformConsole, PrinterOpensWithTheFirstByteAndAppendsEachJob) {
  // mkstemp fills in the X's, so this must be a writable array. The file it creates is removed
  // again, because the test needs a unique name with no file behind it.
  char pattern[] = "/tmp/lpt-XXXXXX";
  int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  std::remove(pattern);
  setenv("EXAMORA_PRINTER", pattern, 1);
  pc::printerEndJob();  // nothing printed: no file
  EXPECT_FALSE(std::ifstream(pattern).good());
  pc::printerWrite("one\r\n");
  pc::printerEndJob();
  // The first job has been closed, so this write opens the printer file again and must add to it
  // rather than start it over.
  pc::printerWrite("two\r\n");
  pc::printerEndJob();
  std::ifstream in(pattern, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "one\r\ntwo\r\n");
  std::remove(pattern);

  std::string piped = std::string(pattern) + ".pipe";
  // A leading bar sends the job to a shell command instead of a file. The output is read straight
  // after printerEndJob, so that call has to wait for the command to finish.
  setenv("EXAMORA_PRINTER", ("|cat > " + piped).c_str(), 1);
  pc::printerWrite("job");
  pc::printerEndJob();
  std::ifstream pin(piped);
  std::string got;
  pin >> got;
  EXPECT_EQ(got, "job");
  std::remove(piped.c_str());

  // The folder does not exist, so opening fails at the first byte written, and the program ends
  // with code 160.
  setenv("EXAMORA_PRINTER", "/nonexistent-dir/x", 1);
  try {
    pc::printerWrite("x");
    FAIL() << "an unwritable printer ends the program";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.code, 160);
  }
  unsetenv("EXAMORA_PRINTER");
}

}  // namespace
