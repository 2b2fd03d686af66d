/*
 * Runs short markup strings through convertMarkup and checks the cells, the attribute of the last
 * cell, the error number and the recorded points. Each case starts from a given window attribute,
 * so an expected value shows which colour bits an escape changed and which it left alone.
 */
#include <gtest/gtest.h>

#include "formats/markup.h"

namespace {

using formats::convertMarkup;

std::string chars(const formats::MarkupResult& r) {
  std::string s;
  for (formats::Cell c : r.cells) s += char(formats::cellCharacter(c));
  return s;
}

struct MarkupCase {
  const char* text;
  const char* cells;  // characters produced
  int lastAttribute;  // attribute of the last cell, -1 when no cells
  int error;
};

// Background sits in the high four bits and foreground in the low four. @B9 turns 0x17 into 0x97,
// and @S1@B3 gives 0xB7, which is 0x80 for the set top bit, 0x30 and the kept 7. Out-of-range
// foregrounds clamp: 99 gives 15 and -3 gives 0.
TEST(FormatsMarkup, EscapesFollowTheLibraryRules) {
  // Window attribute 0x17: grey on blue.
  const MarkupCase cases[] = {
      {"", "", -1, 0},           {"@@", "@", 0x17, 0},      {"@x", "@x", 0x17, 0},
      {"@ ", "@ ", 0x17, 0},     {"@", "", -1, 3},          {"ab@", "ab", 0x17, 3},
      {"@F1", "", -1, 4},        {"@F99x", "x", 0x1F, 0},   {"@F-3x", "x", 0x10, 0},
      {"@Fxyz", "z", 0x17, 0},   {"@F 5z", "z", 0x15, 0},   {"@f15@b1x", "x", 0x1F, 0},
      {"@B9x", "x", 0x97, 0},    {"@S1@B3x", "x", 0xB7, 0}, {"@B", "", -1, 5},
      {"@S0x", "x", 0x17, 0},    {"@s0x", "x", 0x17, 0},    {"@S9x", "x", 0x97, 0},
      {"@Sxy", "y", 0x97, 0},    {"@S", "", -1, 6},         {"@H1x@H0y", "xy", 0x17, 0},
      {"@H", "", -1, 7},         {"@065", "A", 0x17, 0},    {"@0651", "A1", 0x17, 0},
      {"@300", "\xFF", 0x17, 0}, {"a@65", "a", 0x17, 0},    {"a@6", "a", 0x17, 0},
      {"@1x5b", "b", 0x17, 0},
  };
  for (const MarkupCase& c : cases) {
    formats::MarkupResult r = convertMarkup(c.text, 0x17);
    EXPECT_EQ(chars(r), c.cells) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
    if (c.lastAttribute >= 0 && !r.cells.empty()) {
      EXPECT_EQ(formats::cellAttribute(r.cells.back()), c.lastAttribute) << c.text;
    }
  }
}

TEST(FormatsMarkup, HighlightOnlyAffectsLaterCellsAndPointsCountCells) {
  formats::MarkupResult r = convertMarkup("a@H1b@Pc", 0x07);
  ASSERT_EQ(r.cells.size(), 3u);
  EXPECT_EQ(formats::cellAttribute(r.cells[0]), 0x07);
  EXPECT_EQ(formats::cellAttribute(r.cells[1]), 0x0F);
  // Points are positions counted from 1: two cells precede @P here, so it records 3, the place of
  // the coming c. At the end of a text it names the cell after the last.
  EXPECT_EQ(r.points, std::vector<int>{3});
  EXPECT_EQ(convertMarkup("abc@P", 0).points, std::vector<int>{4});
  EXPECT_EQ(formats::markupWidth("@F15@017@196@217@F07"), 3u);
  EXPECT_EQ(formats::markupErrorMessage(4), " makecomstring: missing argument for @f!");
  EXPECT_EQ(formats::markupErrorMessage(8), "");
}

}  // namespace
