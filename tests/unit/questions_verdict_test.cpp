// The verdict on an answer: shown on the message line for the half second
// before the rationale's hint replaces it, and nothing without an answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "questions/question_loop.h"
#include "questions/rationale.h"
#include "winlib/winlib.h"

namespace {

// The headless machine, with the message line taken at every delay.
class DelayWatcher : public pc::Backend {
 public:
  explicit DelayWatcher(pc::Backend& inner) : inner_(inner) {}
  void present() override { inner_.present(); }
  void pumpKeys(bool block) override { inner_.pumpKeys(block); }
  // Takes the row before passing the delay on, so the copy shows what stood there when the pause
  // began. One delay adds one entry to both lists, so equal indexes belong together.
  void delay(int ms) override {
    messages.push_back(pc::headless::screenRow(25));
    std::vector<int> row;
    for (int c = 1; c <= 80; ++c) row.push_back(pc::headless::attrAt(c, 25));
    attrs.push_back(row);
    inner_.delay(ms);
  }
  void speaker(int hz) override { inner_.speaker(hz); }
  void now(pc::DosDate& d, pc::DosTime& t) override { inner_.now(d, t); }
  void bell() override { inner_.bell(); }
  void shutdown() override { inner_.shutdown(); }
  bool ownsTerminal() const override { return inner_.ownsTerminal(); }
  std::vector<std::string> messages;
  std::vector<std::vector<int>> attrs;  // the message line's attributes, columns 1..80 at [0..79]

 private:
  // Borrowed, not owned: the wrapped backend must outlive this object.
  pc::Backend& inner_;
};

class QuestionsVerdict : public ::testing::Test {
 protected:
  // The order matters: the headless machine has to run before its backend can be wrapped, and the
  // watcher is installed before the display and the windows are set up.
  void SetUp() override {
    pc::headless::start();
    inner_ = &pc::backend();
    watcher_ = std::make_unique<DelayWatcher>(*inner_);
    pc::installBackend(watcher_.get());
    console::initDisplay();
    winlib::reset_screen();
    // The message window is 80 columns by one line at column 1, row 25, the row that the watcher
    // copies.
    winlib::new_window(80, 1, 1, 25, 0, 0, 7, 0, 0, console::messageWindow);
    winlib::new_window(78, 2, 2, 1, 0, 0, 0, 3, 0, control::refsWindow);
    winlib::select_window(winlib::kBaseWindowId);
    control::setStartValues();
    // One question is made current. Index 1 stands for questionTable[0], since positions count
    // from 1 and the array from 0.
    control::questionCount = 1;
    control::currentIndex = 1;
    control::currentNumber = 1;
    // Emptied first so that nothing set by an earlier test remains in the entry.
    control::questionTable[0] = {};
    control::questionTable[0].module = 3;
    control::questionTable[0].key = 'C';
  }
  // Makes the message window current before the rationale window goes away. The first backend is
  // put back while watcher_ still exists; otherwise the installed backend would be a destroyed
  // object.
  void TearDown() override {
    winlib::select_window(console::messageWindow);
    questions::discardRationaleWindow();
    pc::installBackend(inner_);
  }
  DelayWatcher& watcher() { return *watcher_; }

 private:
  pc::Backend* inner_ = nullptr;
  std::unique_ptr<DelayWatcher> watcher_;
};

// The key is C, so answer C is right and A is wrong. The verdict is gone again when showVerdict
// returns, so it can be seen only in the copy taken during the delay.
TEST_F(QuestionsVerdict, TheVerdictShowsUntilTheRationaleHint) {
  struct Case {
    char answer;
    int correct;
    const char* verdict;
  } cases[] = {{'C', 1, " That`s CORRECT !! "}, {'A', 0, " OOOOOOps!  Wrong one! "}};
  for (const Case& c : cases) {
    // Emptied in each round so that the size of 1 below counts this round's delay alone.
    watcher().messages.clear();
    watcher().attrs.clear();
    control::questionTable[0].answer = c.answer;
    control::questionTable[0].correct = uint8_t(c.correct);
    questions::showVerdict();
    ASSERT_EQ(watcher().messages.size(), 1u) << c.answer;
    const size_t at = watcher().messages[0].find(c.verdict);
    ASSERT_NE(at, std::string::npos) << watcher().messages[0];
    // The text offset and the attribute index both count from 0. The verdict starts with a blank,
    // so at + 1 is its first letter; 0x0f is bright white on black.
    EXPECT_EQ(watcher().attrs[0][at + 1], 0x0f) << "highlighted";
    // Read from the live screen after the return, when the hint has replaced the verdict.
    EXPECT_NE(pc::headless::screenRow(25).find("Press SPACE bar"), std::string::npos);
    EXPECT_NE(questions::rationaleWindow(), -1);
    EXPECT_EQ(control::rationaleLetter, c.answer);
    winlib::select_window(console::messageWindow);
  }
}

// The answer E counts as no answer: there is no delay, no rationale window opens and the marker
// text stays on the message line.
TEST_F(QuestionsVerdict, WithoutAnAnswerNothingHappens) {
  control::questionTable[0].answer = 'E';
  console::showMessage("before");
  questions::showVerdict();
  EXPECT_TRUE(watcher().messages.empty());
  EXPECT_EQ(questions::rationaleWindow(), -1);
  EXPECT_NE(pc::headless::screenRow(25).find("before"), std::string::npos);
}

}  // namespace
