// The terminal backend in a real terminal: what video memory holds is what
// the terminal shows, keys arrive as DOS delivers them, and the terminal is
// left as it was found.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp437.h"
#include "pty_harness.h"

namespace {


void expectModesRestored(const PtyProgram& program) {
  termios before = program.initialModes();
  termios after = program.currentModes();
  EXPECT_EQ(before.c_iflag, after.c_iflag);
  EXPECT_EQ(before.c_oflag, after.c_oflag);
  EXPECT_EQ(before.c_lflag, after.c_lflag);
  EXPECT_EQ(0, std::memcmp(before.c_cc, after.c_cc, sizeof before.c_cc));
}

TEST(TerminalBackend, ShowsEveryCharacterInItsUnicodeForm) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
  ASSERT_TRUE(probe.waitForText("probe ready")) << probe.screen();
  for (int code = 1; code < 256; ++code) {
    TermCell cell = probe.cell(code % 80, code / 80);
    EXPECT_EQ(cell.ch, pc::cp437::toUnicode(uint8_t(code))) << "code " << code;
  }
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

TEST(TerminalBackend, ShowsSixteenForegroundsOnEightBackgrounds) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
  ASSERT_TRUE(probe.waitForText("probe ready"));
  // PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in
  // the terminal's palette (black, red, green, yellow, blue, magenta, cyan, white).
  const int palette[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      TermCell cell = probe.cell(fg * 2, 5 + bg);
      EXPECT_EQ(cell.ch, U'X');
      int expectedFg = palette[fg & 7] + (fg & 8);
      EXPECT_EQ(cell.fg, expectedFg) << "fg " << fg << " bg " << bg;
      EXPECT_EQ(cell.bg, palette[bg]) << "fg " << fg << " bg " << bg;
    }
  }
  EXPECT_TRUE(probe.cell(0, 14).blink);
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

TEST(TerminalBackend, MonochromeFollowsTheMonochromeAdapterRules) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {"EXAMORA_DISPLAY=mono"});
  ASSERT_TRUE(probe.waitForText("probe ready"));
  EXPECT_TRUE(probe.cell(1 * 2, 5).underline);   // 01h
  EXPECT_TRUE(probe.cell(15 * 2, 5).bold);       // 0Fh
  EXPECT_TRUE(probe.cell(0, 12).reverse);        // 70h
  EXPECT_EQ(probe.cell(0, 5).ch, U' ');          // 00h is invisible
  EXPECT_FALSE(probe.cell(7 * 2, 5).underline);  // 07h plain
  for (int fg = 0; fg < 16; ++fg) {              // no colours but grey on black
    TermCell cell = probe.cell(fg * 2, 5);
    EXPECT_TRUE(cell.fg == -1 || cell.fg == 7) << fg;
    EXPECT_TRUE(cell.bg == -1 || cell.bg == 0) << fg;
  }
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

TEST(TerminalBackend, KeysArriveAsDosDeliversThem) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
  ASSERT_TRUE(probe.waitForText("probe ready"));
  struct Case {
    const char* bytes;
    const char* dos;
  } cases[] = {
      {"\x1bOP", "0 59 "},       // F1
      {"\x1b[21~", "0 68 "},     // F10
      {"\x1b[A", "0 72 "},       // Up, cursor keys in normal mode
      {"\x1bOB", "0 80 "},       // Down, in application mode
      {"\x1b[6~", "0 81 "},      // PgDn
      {"\x1b[H", "0 71 "},       // Home
      {"\r", "13 "},             // Enter
      {"\x12", "18 "},           // Ctrl-R
      {"\x7f", "8 "},            // Backspace
      {"\xc3\xa9", "130 "},      // e acute, code page 437's 130
      {"\xe2\x82\xac", ""},      // the euro sign has no code: dropped
      {"\x1b", "27 "},           // Esc alone, told apart by the short delay
  };
  std::string expected = "keys: ";
  for (const Case& c : cases) {
    probe.send(c.bytes);
    expected += c.dos;
    if (*c.dos) {
      std::string shown = expected.substr(0, expected.size() - 1);  // rows are read without trailing blanks
      EXPECT_TRUE(probe.waitForText(shown + "\n", std::chrono::seconds(2))) << "after " << c.dos << "\n"
                                                                         << probe.row(18);
    }
  }
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

TEST(TerminalBackend, CursorShapesAndPosition) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
  ASSERT_TRUE(probe.waitForText("probe ready"));
  probe.settle();
  int column, row;
  bool visible;
  probe.cursor(column, row, visible);
  EXPECT_EQ(column, 10);
  EXPECT_EQ(row, 20);
  EXPECT_TRUE(visible);
  probe.send("h");  // hides the cursor
  ASSERT_TRUE(probe.waitForText("keys: 104"));
  probe.settle();
  probe.cursor(column, row, visible);
  EXPECT_FALSE(visible);
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

TEST(TerminalBackend, SmallTerminalShowsTheSizeNeededThenGoesOn) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {}, 80, 24);
  ASSERT_TRUE(probe.waitForText("needs a terminal of 80 x 25; this one is 80 x 24")) << probe.screen();
  probe.resize(80, 25);
  ASSERT_TRUE(probe.waitForText("probe ready")) << probe.screen();
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
  expectModesRestored(probe);
}

TEST(TerminalBackend, LeavesTheTerminalAsItFoundIt) {
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
  ASSERT_TRUE(probe.waitForText("probe ready"));
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
  expectModesRestored(probe);
  EXPECT_NE(probe.screen().find("probe done"), std::string::npos) << probe.screen();
}

TEST(TerminalBackend, SignalsEndTheProgramWithTheTerminalRestored) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    TempDir dir;
    PtyProgram probe({EXAMORA_PROBE}, dir.path(), {});
    ASSERT_TRUE(probe.waitForText("probe ready"));
    kill(probe.pid(), sig);
    EXPECT_EQ(0, probe.waitExit()) << "signal " << sig;
    expectModesRestored(probe);
  }
}

TEST(TerminalProgram, EndsWithTheFarewellLineAndTheTerminalRestored) {
  TempDir dir;
  PtyProgram program({EXAMORA_BIN}, dir.path(), {});
  EXPECT_EQ(0, program.waitExit());
  EXPECT_NE(program.screen().find("  Thanks for using CPA Examora!!"), std::string::npos) << program.screen();
  expectModesRestored(program);
}

}  // namespace

namespace {

// Without a UTF-8 locale the screen is still drawn in Unicode; a terminal
// that predates Unicode gets its own line-drawing characters instead.
TEST(TerminalBackend, DrawsInUnicodeWhateverTheLocaleAndFallsBackOnOldTerminals) {
  {
    TempDir dir;
    PtyProgram probe({EXAMORA_PROBE}, dir.path(), {"LC_ALL=C", "LANG=C"});
    ASSERT_TRUE(probe.waitForText("probe ready")) << probe.screen();
    for (int code : {179, 196, 201, 205, 219, 251}) {
      EXPECT_EQ(probe.cell(code % 80, code / 80).ch, pc::cp437::toUnicode(uint8_t(code))) << code;
    }
    probe.send("q");
    EXPECT_EQ(0, probe.waitExit());
  }
  TempDir dir;
  PtyProgram probe({EXAMORA_PROBE}, dir.path(), {"TERM=vt100", "LC_ALL=C.UTF-8"});
  ASSERT_TRUE(probe.waitForText("probe ready")) << probe.screen();
  struct Case {
    int code;
    char32_t shown;
  } cases[] = {{179, U'\u2502'}, {186, U'\u2502'}, {196, U'\u2500'}, {205, U'\u2500'},
               {218, U'\u250C'}, {201, U'\u250C'}, {217, U'\u2518'}, {65, U'A'}};
  for (const Case& c : cases) EXPECT_EQ(probe.cell(c.code % 80, c.code / 80).ch, c.shown) << c.code;
  probe.send("q");
  EXPECT_EQ(0, probe.waitExit());
}

}  // namespace
