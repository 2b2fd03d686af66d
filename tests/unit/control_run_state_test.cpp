// The question table and run state: positions, look-up by number, inclusion.
#include "control/catalogue.h"
#include "control/run_state.h"
#include "control_spine_support.h"

namespace {

using spine_test::Ended;

// Checks the globals that the control code shares: their start values, one-based access to the
// table, look-up by number and the choice of inclusion set. They outlive a test, so the fixture
// empties the table and resets the rest before each one. It also turns a halt of the program into
// an Ended exception, whose code a test can compare.
class ControlRunState : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::headless::start();
    pc::setHaltInterceptor(&spine_test::throwEnded);
    control::questionTable = {};
    control::setStartValues();
  }
  void TearDown() override { pc::setHaltInterceptor(nullptr); }
};

TEST_F(ControlRunState, StartValues) {
  // Other values go in first, to show that they are really reset.
  control::examMode = 1;
  control::sectionCode = "AUD";
  control::setStartValues();
  EXPECT_EQ(control::examMode, 0);
  EXPECT_TRUE(control::sectionCode.empty());
  EXPECT_EQ(control::setListStale, 1);
  EXPECT_EQ(control::questionKey, 0);
  EXPECT_EQ(control::lastMark, '*');
  EXPECT_EQ(control::shownNumber, -1);
  EXPECT_EQ(control::rationaleLetter, 'E');
  for (int c = 0; c < 256; ++c) EXPECT_EQ(control::answerLetters.has(c), c >= 'A' && c <= 'D') << c;
}

TEST_F(ControlRunState, PositionsAreOneBasedAndGuarded) {
  control::question(1).number = 11;
  control::question(510).number = 22;
  EXPECT_EQ(control::questionTable[0].number, 11);
  EXPECT_EQ(control::questionTable[509].number, 22);
  for (int bad : {0, -1, 511}) {
    try {
      control::question(bad);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const Ended& e) {
      EXPECT_EQ(e.code, 201) << bad;
    }
  }
}

TEST_F(ControlRunState, FindByNumberGivesTheFirstPositionWithinTheCount) {
  control::questionCount = 4;
  // Number 3 stands at positions 2 and 4, and the first wins. Number 5 is in the table but past
  // the count of 4, so it is not found.
  const int numbers[] = {7, 3, 9, 3, 5};  // the fifth lies behind the count
  for (int p = 1; p <= 5; ++p) control::question(p).number = int16_t(numbers[p - 1]);
  EXPECT_EQ(control::findByNumber(7), 1);
  EXPECT_EQ(control::findByNumber(3), 2);
  EXPECT_EQ(control::findByNumber(9), 3);
  EXPECT_EQ(control::findByNumber(5), 0);
  EXPECT_EQ(control::findByNumber(42), 0);
  control::questionCount = 0;
  EXPECT_EQ(control::findByNumber(7), 0);
}

TEST_F(ControlRunState, InclusionFollowsTheView) {
  control::QuestionRecord q;
  q.module = 3;
  q.area = 40;
  control::moduleIncluded = {};
  control::areaIncluded = {};
  control::moduleIncluded.add(3);
  // Only the set of the current view counts: module 3 is in and area 40 is not, so view 0 includes
  // the question and view 1 does not.
  control::aicpaView = 0;
  EXPECT_TRUE(control::isIncluded(q));
  control::aicpaView = 1;
  EXPECT_FALSE(control::isIncluded(q));
  control::areaIncluded.add(40);
  EXPECT_TRUE(control::isIncluded(q));
  control::aicpaView = 0;
  control::moduleIncluded.remove(3);
  EXPECT_FALSE(control::isIncluded(q));
}

TEST(ControlCatalogue, DictionaryNamesMustBePlainDosBaseNames) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {
      {"AUDDICT", true},   {"A", true},         {"12345678", true}, {"a_b-c$~!", true}, {"\x82T", true},
      {"", false},         {"123456789", false}, {"AUD.DIK", false}, {"B:AUD", false}, {"..\\AUD", false},
      {"DIR\\AUD", false}, {"DIR/AUD", false},   {"A B", false},     {"A*", false},    {"A?", false},
      {"CON\x01", false},
  };
  // One to eight characters pass, high ones such as \x82 among them. Dots, colons, slashes,
  // spaces, wildcards and control characters fail, so a name cannot carry a drive, directory or
  // extension.
  for (const Case& c : cases) EXPECT_EQ(control::isPlainDosBaseName(c.name), c.plain) << c.name;
}

}  // namespace
