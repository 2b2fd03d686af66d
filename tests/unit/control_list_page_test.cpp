// The page of the list in process: which slots hold which questions, and that
// a move inside the page redraws only the two rows concerned.
#include "control/question_list_screen.h"
#include "control/screen_windows.h"
#include "ordering_test_table.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "winlib/window_stack.h"

namespace {

using ordering_test::record;

class ControlListPageTest : public ordering_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    pc::headless::start();
    winlib::reset_screen();
    winlib::new_window(37, 20, 3, 2, 0, 0, 7, 0, winlib::kModeNormal, control::score1Window);
    winlib::new_window(37, 20, 42, 2, 0, 0, 7, 0, winlib::kModeNormal, control::score2Window);
    std::vector<control::QuestionRecord> rs;
    for (int n = 1; n <= 70; ++n) rs.push_back(record(n, n % 7 == 0 ? 2 : 1));
    install(rs);
    control::moduleIncluded.remove(2);  // every seventh question is left out: 60 included
  }
  void TearDown() override {
    winlib::reset_screen();
    control::score1Window = control::score2Window = -1;
    TableTest::TearDown();
  }
  // A cell of the screen the list would only change by drawing that row.
  static uint8_t& cellChar(int column, int row) {
    return pc::videoMemory()[((row - 1) * 80 + column - 1) * 2];
  }
};

TEST_F(ControlListPageTest, SlotsHoldIncludedQuestionsAroundTheCurrentOne) {
  control::redrawAt(1);
  EXPECT_EQ(control::pageEmpty, 0);
  EXPECT_EQ(control::slotQuestion[1], 1);
  EXPECT_EQ(control::slotQuestion[7], 8);
  EXPECT_EQ(control::slotQuestion[40], 46);
  EXPECT_EQ(control::slotOf(7), 0);
  EXPECT_EQ(control::highlightWindow, control::score1Window);

  control::redrawAt(40);  // 20 included before it start the page
  EXPECT_EQ(control::slotQuestion[21], 40);
  EXPECT_EQ(control::slotQuestion[1], 17);
  EXPECT_EQ(control::highlightWindow, control::score2Window);
  EXPECT_EQ(control::firstIncludedFrom(7), 8);
  EXPECT_EQ(control::firstIncludedFrom(70), 0);
  EXPECT_EQ(control::firstIncludedFrom(0), 0);
}

TEST_F(ControlListPageTest, MovesInsideThePageRedrawTwoRowsOnly) {
  control::redrawAt(1);
  cellChar(20, 11) = '#';  // in slot 10's row
  control::moveHighlight(1);
  EXPECT_EQ(control::currentIndex, 2);
  EXPECT_EQ(cellChar(20, 11), '#');
  EXPECT_EQ(pc::videoMemory()[((2 - 1) * 80 + 4 - 1) * 2 + 1] & 0x7F, 0x07);  // slot 1 plain again
  EXPECT_EQ(pc::videoMemory()[((3 - 1) * 80 + 4 - 1) * 2 + 1] & 0x7F, 0x70);  // slot 2 highlighted

  control::moveHighlight(40);  // off the page: all of it is drawn again
  EXPECT_EQ(control::currentIndex, 48);
  EXPECT_NE(cellChar(20, 11), '#');
  EXPECT_EQ(control::slotQuestion[21], 48);
}

TEST_F(ControlListPageTest, NothingIncludedDrawsAnEmptyPage) {
  control::moduleIncluded = {};
  control::redrawAt(control::firstIncludedFrom(1));
  EXPECT_EQ(control::currentIndex, 0);
  EXPECT_EQ(control::pageEmpty, 1);
  for (int s = 1; s <= control::kPageSlots; ++s) EXPECT_EQ(control::slotQuestion[s], 0);
}

}  // namespace

namespace {

TEST_F(ControlListPageTest, TimeColumnShowsMinutesSecondsAndTenths) {
  struct Case {
    formats::TimeRecord spent;
    const char* shown;  // columns 19..25 of the row
  } cases[] = {
      {{0, 0, 2, 50}, " 0:02.5"},
      {{0, 12, 34, 56}, "12:34.5"},
      {{0, 0, 0, 10}, " 0:00.1"},
      {{1, 5, 7, 0}, " 5:07.0"},
      {{0, 0, 0, 0}, "       "},
  };
  control::aicpaView = 0;
  for (const Case& c : cases) {
    control::question(1).timeSpent = c.spent;
    control::drawRow(1, 1, false);
    std::string shown;
    for (int column = 19; column <= 25; ++column) shown += char(pc::headless::charAt(2 + column, 2));
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
