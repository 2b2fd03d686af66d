// Code page 437, attribute styles and terminal keys: the PC layer's tables.
#include <curses.h>
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/key_names.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_style.h"

namespace {

// Checks the PC layer's translation tables from outside: small tables of cases feed a code, an
// attribute byte or a key to the platform functions and compare the results with literal values.
// Characters are taken both ways between code page 437 and Unicode. Attribute bytes go through
// styleFor under different terminal capabilities, and curses events and script names are turned
// into DOS key bytes. The tests set up no common state and depend on no order among themselves.
TEST(PlatformCp437, KnownCodesHaveTheirRomSymbols) {
  struct Case {
    uint8_t code;
    char32_t unicode;
  } cases[] = {
      {1, U'\u263A'},   {3, U'\u2665'},   {15, U'\u263C'},  {24, U'\u2191'},  {31, U'\u25BC'},
      {65, U'A'},       {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'}, {179, U'\u2502'},
      {186, U'\u2551'}, {196, U'\u2500'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'},
      {220, U'\u2584'}, {223, U'\u2580'}, {224, U'\u03B1'}, {251, U'\u221A'}, {254, U'\u25A0'},
  };
  // The cast to int makes the failure message print a number; a uint8_t would be streamed as a
  // character.
  for (const Case& c : cases) EXPECT_EQ(pc::cp437::toUnicode(c.code), c.unicode) << int(c.code);
}

// Going through UTF-8 and back tests both directions against each other: code 3 becomes the heart
// U+2665 and must return as byte 3. Code 0 is left out.
TEST(PlatformCp437, EveryCodeFromOneUpRoundTrips) {
  // The counter is an int because a uint8_t wraps to 0 after 255 and would not end the loop.
  for (int code = 1; code < 256; ++code) {
    std::string out;
    ASSERT_TRUE(pc::cp437::fromUtf8(pc::cp437::toUtf8(uint8_t(code)), out)) << code;
    // 1..31 and 127 are reached from their symbols; the controls themselves stay controls.
    ASSERT_EQ(out.size(), 1u);
    // Where char is signed, byte 200 would compare as -56 without this cast.
    EXPECT_EQ(uint8_t(out[0]), code) << code;
  }
  // Bytes 13 and 10 pass through as they are, although the symbols of codes 13 and 10 lead to the
  // same two bytes.
  std::string out;
  ASSERT_TRUE(pc::cp437::fromUtf8("\r\n", out));
  EXPECT_EQ(out, "\r\n");
}

TEST(PlatformCp437, RejectsWhatHasNoForm) {
  std::string out;
  // Preset to a value the input cannot yield, so the 2 below shows that the position was really
  // written.
  size_t bad = 99;
  // The letters take positions 0 and 1, so the reported position is the first byte of the
  // three-byte sequence.
  EXPECT_FALSE(pc::cp437::fromUtf8("ab\xe2\x82\xac", out, &bad));  // euro sign
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(pc::cp437::fromUtf8("\xc3", out, &bad));  // cut short
  EXPECT_FALSE(pc::cp437::fromUtf8("\xff", out, &bad));
  // -1 lies outside 0..255 and so cannot be mistaken for a code.
  EXPECT_EQ(pc::cp437::fromUnicode(U'\u20AC'), -1);
}

// Bits 0-3 of an attribute are the foreground, 4-6 the background and 7 the blink bit. The
// expected colours have the red and blue bits exchanged, as terminals number them: in 0x4E the
// foreground 14 (1110) becomes 11 (1011) and the background 4 becomes 1.
TEST(PlatformTerminalStyle, ColourAttributes) {
  // Going by the cases, the values say whether the display is monochrome, how many colours it has
  // and whether it can blink.
  pc::terminal::TerminalCaps sixteen{false, 16, true};
  pc::terminal::TerminalCaps eight{false, 8, false};
  struct Case {
    uint8_t attr;
    const pc::terminal::TerminalCaps* caps;
    int fg, bg;
    bool bold, blink;
  } cases[] = {
      {0x07, &sixteen, 7, 0, false, false},   // grey on black
      {0x1F, &sixteen, 15, 4, false, false},  // white on blue
      {0x4E, &sixteen, 11, 1, false, false},  // yellow on red
      {0x9E, &sixteen, 11, 4, false, true},   // blink bit
      {0x1F, &eight, 7, 4, true, false},      // bright as bold on 8 colours
      {0x87, &eight, 7, 0, true, false},      // no blink: shown bold
      {0x63, &eight, 6, 3, false, false},     // cyan on brown
  };
  for (const Case& c : cases) {
    auto style = pc::terminal::styleFor(c.attr, *c.caps);
    EXPECT_EQ(style.foreground, c.fg) << std::hex << int(c.attr);
    EXPECT_EQ(style.background, c.bg) << std::hex << int(c.attr);
    EXPECT_EQ(style.bold, c.bold) << std::hex << int(c.attr);
    EXPECT_EQ(style.blink, c.blink) << std::hex << int(c.attr);
  }
}

// Without colours the attribute picks a rendering: 0x01 underlines, 0x70 reverses, bit 3 adds bold
// and bit 7 blinks. 0x08 is both bold and invisible, because its intensity bit is set while its
// other bits match those of 0x00.
TEST(PlatformTerminalStyle, MonochromeAttributes) {
  pc::terminal::TerminalCaps mono{true, 0, true};
  struct Case {
    uint8_t attr;
    bool underline, bold, reverse, invisible, blink;
  } cases[] = {
      {0x07, false, false, false, false, false}, {0x01, true, false, false, false, false},
      {0x09, true, true, false, false, false},   {0x0F, false, true, false, false, false},
      {0x70, false, false, true, false, false},  {0x00, false, false, false, true, false},
      {0x87, false, false, false, false, true},  {0x08, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    auto style = pc::terminal::styleFor(c.attr, mono);
    EXPECT_EQ(style.underline, c.underline) << std::hex << int(c.attr);
    EXPECT_EQ(style.bold, c.bold) << std::hex << int(c.attr);
    EXPECT_EQ(style.reverse, c.reverse) << std::hex << int(c.attr);
    EXPECT_EQ(style.invisible, c.invisible) << std::hex << int(c.attr);
    EXPECT_EQ(style.blink, c.blink) << std::hex << int(c.attr);
  }
}

// Keys without a character give two bytes, a zero and a scan code; the others give one byte. An
// empty list means that the event yields no input.
TEST(PlatformTerminalKeys, TerminalKeysBecomeDosBytes) {
  using Bytes = std::vector<uint8_t>;
  struct Case {
    // Tells curses KEY_ constants from characters. The flag is needed because those constants lie
    // above 255, where they coincide with Unicode code points.
    bool keyCode;
    // A character is a Unicode code point that still has to pass through code page 437: 0xE9
    // becomes 130, while 0x20AC has no code there and gives nothing.
    int key;
    Bytes dos;
  } cases[] = {
      {true, KEY_F(1), {0, 59}},  {true, KEY_F(10), {0, 68}},  {true, KEY_F(11), {0, 133}},
      {true, KEY_F(12), {0, 134}}, {true, KEY_F(13), {0, 84}}, {true, KEY_HOME, {0, 71}},
      {true, KEY_UP, {0, 72}},    {true, KEY_PPAGE, {0, 73}},  {true, KEY_LEFT, {0, 75}},
      {true, KEY_RIGHT, {0, 77}}, {true, KEY_END, {0, 79}},    {true, KEY_DOWN, {0, 80}},
      {true, KEY_NPAGE, {0, 81}}, {true, KEY_IC, {0, 82}},     {true, KEY_DC, {0, 83}},
      {true, KEY_BACKSPACE, {8}}, {true, KEY_ENTER, {13}},     {true, KEY_MOUSE, {}},
      {false, '\r', {13}},        {false, '\n', {13}},         {false, 27, {27}},
      {false, 9, {9}},            {false, 127, {8}},           {false, 1, {1}},
      {false, 26, {26}},          {false, 'a', {'a'}},         {false, 0xE9, {130}},
      {false, 0x2591, {176}},     {false, 0x20AC, {}},         {false, 0, {}},
  };
  // Terminals differ in what Enter and Backspace send, so carriage return, line feed and KEY_ENTER
  // all end as 13, and 127 and KEY_BACKSPACE both end as 8.
  for (const Case& c : cases) EXPECT_EQ(pc::terminal::dosBytesForKey(c.keyCode, c.key), c.dos) << c.key;
}

// Names give the same bytes as live keys do. Ctrl-R is 18 because R is the 18th letter, and the
// number after Alt- is the byte itself, so 300 does not fit and gives nothing, like an unknown
// word.
TEST(PlatformKeyNames, ScriptNamesBecomeDosBytes) {
  using Bytes = std::vector<uint8_t>;
  // The outer parentheses keep the preprocessor from reading the comma in the braces as a macro
  // argument separator.
  EXPECT_EQ(pc::keyBytesForName("F1"), (Bytes{0, 59}));
  EXPECT_EQ(pc::keyBytesForName("PgDn"), (Bytes{0, 81}));
  EXPECT_EQ(pc::keyBytesForName("Enter"), (Bytes{13}));
  EXPECT_EQ(pc::keyBytesForName("Ctrl-R"), (Bytes{18}));
  EXPECT_EQ(pc::keyBytesForName("Alt-187"), (Bytes{187}));
  EXPECT_EQ(pc::keyBytesForName("Alt-300"), Bytes{});
  EXPECT_EQ(pc::keyBytesForName("hello"), Bytes{});
}

}  // namespace
