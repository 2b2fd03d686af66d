// The derived area set and the step over included questions.
#include "ordering/inclusion.h"
#include "ordering_test_table.h"

namespace {

using ordering_test::record;

// The fixture adds nothing of its own: TableTest saves the global table and run state before each
// test and puts them back afterwards, so the tests may overwrite them freely.
class OrderingInclusionTest : public ordering_test::TableTest {};

TEST_F(OrderingInclusionTest, AreaSetFollowsTheLoadedSectionOnly) {
  control::sectionAreaIncluded = {};
  control::sectionAreaIncluded[1].add(1);
  control::sectionAreaIncluded[1].add(17);
  control::sectionAreaIncluded[1].add(18);  // beyond BLW's 17 areas: ignored
  control::sectionAreaIncluded[1].add(0);
  control::sectionAreaIncluded[2].add(5);  // THY's selection plays no part
  // Section 1's areas are numbered on from section 0's 13, so area 1 becomes 1 + 13 = 14 and area
  // 17 becomes 30.
  control::sectionIndex = 1;
  ordering::deriveAreaIncluded();
  formats::BitSet expected;
  expected.add(14);
  expected.add(30);
  EXPECT_EQ(control::areaIncluded, expected);

  // The selection array has four entries, 0 to 3, so index 4 has no selection and must give an
  // empty set.
  control::sectionIndex = 4;
  ordering::deriveAreaIncluded();
  EXPECT_EQ(control::areaIncluded, formats::BitSet{});
}

TEST_F(OrderingInclusionTest, AreaZeroIsNeverIncluded) {
  control::sectionAreaIncluded = {};
  for (int i = 0; i <= 13; ++i) control::sectionAreaIncluded[0].add(i);
  control::sectionIndex = 0;
  ordering::deriveAreaIncluded();
  // In this view the area decides, not the module: both records have module 1 and differ only in
  // area.
  control::aicpaView = 1;
  EXPECT_FALSE(control::isIncluded(record(1, 1, 0)));
  EXPECT_TRUE(control::isIncluded(record(1, 1, 13)));
}

TEST_F(OrderingInclusionTest, StepsOverIncludedQuestions) {
  // Modules 1 included, 2 excluded: positions 1, 3, 4, 7 are included.
  install({record(1, 1), record(2, 2), record(3, 1), record(4, 1), record(5, 2), record(6, 2), record(7, 1)});
  // This has to follow install, which includes modules 1 to 44 again.
  control::moduleIncluded.remove(2);
  struct Case {
    int from;
    int n;
    int expected;
  } cases[] = {
      {1, 0, 1},   {1, 1, 3},  {1, 2, 4}, {1, 3, 7},      {1, 40, 7},    {7, -1, 4}, {7, -3, 1},
      {7, -40, 1}, {1, -1, 1}, {7, 1, 7}, {2, 1, 3},      {2, -1, 1},    {5, 1, 7},  {6, -2, 3},
      {4, 2, 7},   {0, -1, 0}, {0, 1, 1}, {1, -32768, 1}, {1, 32767, 7},
  };
  for (const Case& c : cases) {
    // The step starts from currentIndex and stops at the last included position it can reach: from
    // 6 by -2 it passes 4 and ends on 3, and from 1 by 40 it ends on 7.
    control::currentIndex = int16_t(c.from);
    EXPECT_EQ(ordering::stepIncluded(int16_t(c.n)), c.expected) << "from " << c.from << " by " << c.n;
  }
}

TEST_F(OrderingInclusionTest, NothingIncludedStaysPut) {
  install({record(1, 1), record(2, 2), record(3, 3)});
  control::moduleIncluded = {};
  for (int from : {1, 2, 3}) {
    control::currentIndex = int16_t(from);
    for (int n : {-20, -1, 1, 40}) EXPECT_EQ(ordering::stepIncluded(int16_t(n)), from);
    EXPECT_FALSE(control::isIncluded(control::question(from)));
  }
}

}  // namespace
