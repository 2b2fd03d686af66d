/*
 * Checks how makecomstring turns text with @ escapes into coloured cells and marked points. The
 * convert helper runs one call and collects its characters, attributes and marks, and the tests
 * compare these with expected values. Colours start from the current window's attribute, so the
 * fixture first makes a window with a known one.
 */
#include <string>
#include <vector>

#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::expect_errors;

struct Converted {
  std::string chars;
  std::vector<uint8_t> attrs;
  std::vector<int> marks;  // positions set in point_marks
};

Converted convert(std::string_view text) {
  Cell cells[kMaxLineCells];
  int n = -1;
  makecomstring(text, cells, n);
  Converted out;
  for (int i = 0; i < n; ++i) {
    out.chars += char(cell_char(cells[i]));
    out.attrs.push_back(cell_attr(cells[i]));
  }
  // Marks count from 1 and name the cell that comes next: in abc@P three cells precede the mark,
  // so position 4 is set.
  for (int k = 1; k <= kPointMarkPositions; ++k)
    if (point_marks[size_t(k)]) out.marks.push_back(k);
  return out;
}

class WinlibMarkup : public winlib_test::WinlibTest {
 protected:
  void SetUp() override {
    // The base class must set up first, because creating a window needs its screen. The colours 7
    // on 1 give 1 * 16 + 7 = 0x17.
    WinlibTest::SetUp();
    WindowId id = 0;
    new_window(40, 5, 1, 1, 0, 0, 7, 1, 0, id);  // attribute 0x17: grey on blue
  }
};

struct Case {
  std::string text;
  std::string chars;
  std::vector<uint8_t> attrs;  // empty: every cell in the window's 0x17
  int error = 0;
  std::vector<int> marks = {};
};

TEST_F(WinlibMarkup, ConvertsEscapesAsTabled) {
  // Foreground numbers take two characters and are limited to 0 to 15, so @F99 gives 0x1F and @F-3
  // gives 0x10. Background and the switches S and H take one. Character codes take three digits
  // and stop at 255. Standout adds 0x80 and survives a new background: @S1@B3 gives 0x80 + 0x30 +
  // 7 = 0xB7.
  const std::vector<Case> cases = {
      {"", "", {}},
      {"plain", "plain", {}},
      {"@@", "@", {}},
      {"@x", "@x", {}},
      {"@ ", "@ ", {}},
      {"@", "", {}, 3},
      {"ab@", "ab", {}, 3},
      {"@F1", "", {}, 4},
      {"x@F", "x", {}, 4},
      {"@F99a", "a", {0x1F}},
      {"@F-3a", "a", {0x10}},
      {"@F 5a", "a", {0x15}},
      {"@Fxya", "a", {}},
      {"@F1xa", "a", {}},  // the x is consumed with the failed number
      {"@F7ab", "b", {}},  // "7a" is the argument
      {"@f15@b1a", "a", {0x1F}},
      {"@F15@B1a", "a", {0x1F}},
      {"@B9a", "a", {0x97}},
      {"@S1@B3a", "a", {0xB7}},
      {"@B0a", "a", {0x07}},
      {"@Bxa", "a", {}},
      {"@B", "", {}, 5},
      {"@S", "", {}, 6},
      {"@H", "", {}, 7},
      {"@S1a", "a", {0x97}},
      {"@S9a", "a", {0x97}},
      {"@Sxa", "a", {0x97}},
      {"@S1@s0a", "a", {0x17}},
      {"@H1a@H0b", "ab", {0x1F, 0x17}},
      {"@065", "A", {}},
      {"@0651", "A1", {}},
      {"@300", "\xFF", {}},
      {"@065@017@196@217", "A\x11\xC4\xD9", {}},
      {"x@65", "x", {}},
      {"x@6", "x", {}},
      {"@6x1", "", {}},  // not a number: three characters dropped
      {"a@F12b@F03c", "abc", {0x17, 0x1C, 0x13}},
      {"abc@P", "abc", {}, 0, {4}},
      {"@Pabc", "abc", {}, 0, {1}},
      {"a@Pb@Pc", "abc", {}, 0, {2, 3}},
      {"@P", "", {}, 0, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    Converted got;
    expect_errors(c.error ? std::vector<int>{c.error} : std::vector<int>{}, [&] { got = convert(c.text); });
    EXPECT_EQ(got.chars, c.chars);
    std::vector<uint8_t> attrs = c.attrs.empty() ? std::vector<uint8_t>(c.chars.size(), 0x17) : c.attrs;
    EXPECT_EQ(got.attrs, attrs);
    EXPECT_EQ(got.marks, c.marks);
  }
}

TEST_F(WinlibMarkup, StandoutWindowKeepsStandoutUnderDarkBackground) {
  WindowId id = 0;
  // The 128 in the foreground sets the standout bit, giving 0x87. Changing the background to 3
  // keeps that bit, 0xB7, until @S0 takes it away.
  new_window(10, 3, 1, 1, 0, 0, 7 + 128, 0, 0, id);
  EXPECT_EQ(convert("@B3a").attrs, std::vector<uint8_t>{0xB7});
  EXPECT_EQ(convert("@S0a").attrs, std::vector<uint8_t>{0x07});
}

TEST_F(WinlibMarkup, EachCallStartsFromTheWindowAttributeAndClearsMarks) {
  // The first mark precedes 120 cells and the second follows them, hence 1 and 121. The next call
  // must inherit neither these marks nor colour 14.
  EXPECT_EQ(convert("@F14@P" + std::string(120, 'x') + "@P").marks, (std::vector<int>{1, 121}));
  Converted next = convert("y");
  EXPECT_EQ(next.attrs, std::vector<uint8_t>{0x17});
  EXPECT_TRUE(next.marks.empty());
  EXPECT_TRUE(convert("").marks.empty());
}

TEST_F(WinlibMarkup, LongTextsGiveAtMost255Cells) {
  EXPECT_EQ(convert(std::string(255, 'z')).chars.size(), 255u);
  EXPECT_EQ(convert(std::string(400, 'z')).chars.size(), 255u);
  // 253 + 2 is exactly 255 characters, so the pair @@ is read whole and yields one cell.
  EXPECT_EQ(convert(std::string(253, 'z') + "@@").chars, std::string(253, 'z') + "@");
  // Only the first 255 characters count: cutting the 256th leaves a lone @ at the end.
  expect_errors({3}, [&] { EXPECT_EQ(convert(std::string(254, 'z') + "@@").chars, std::string(254, 'z')); });
}

}  // namespace
