// Help dialogues over a fixture help library: topics by mode and key, Esc,
// the accelerator-key loop, the program-disk prompt, and what is left
// current afterwards.
#include <cerrno>
#include <set>
#include <string>

#include "console/dialogue.h"
#include "control/screen_windows.h"
#include "formats/window_library.h"
#include "help/help.h"
#include "help/help_topics.h"
#include "menus_test_support.h"
#include "platform/dos_files.h"

namespace {

using formats::NamedWindow;
using formats::WindowImage;

// The help library's files, read from a fixture folder. Opens of the index
// whose attempt number (1-based) is in failing fail as if the program disk
// were not in the drive.
struct HelpDisk : pc::dos::FileSystem {
  std::filesystem::path dir;
  std::set<int> failing;
  int attempts = 0;

  int open(const char* path, int flags, int mode) override {
    std::string name = std::filesystem::path(path).filename().string();
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "dariziv.win" && failing.count(++attempts)) {
      errno = ENOENT;
      return -1;
    }
    if (name == "dariziv.win" || name == "dariziv.wlb")
      return FileSystem::open((dir / name).c_str(), flags, mode);
    return FileSystem::open(path, flags, mode);
  }
};

// A framed window filled with blanks in attr, text on its first interior row.
WindowImage framedWindow(int width, int height, int left, int top, uint8_t attr, const std::string& text) {
  WindowImage image;
  image.width = uint8_t(width);
  image.height = uint8_t(height);
  image.left = uint8_t(left);
  image.top = uint8_t(top);
  image.flags = uint16_t((attr << 8) | 1);
  image.cells.assign(size_t(width * height), formats::makeCell(' ', attr));
  for (int c = 0; c < width; ++c) {
    image.cells[size_t(c)] = formats::makeCell('=', attr);
    image.cells[size_t((height - 1) * width + c)] = formats::makeCell('=', attr);
  }
  for (size_t k = 0; k < text.size(); ++k)
    image.cells[size_t(width + 2) + k] = formats::makeCell(uint8_t(text[k]), attr);
  return image;
}

// Every topic of the tables, and AcceleratorKL, as topic windows; leaving one
// out makes a library that lacks it.
std::vector<NamedWindow> helpWindows(const std::string& without = "") {
  std::vector<NamedWindow> windows;
  windows.push_back({"QShelp", framedWindow(70, 20, 6, 2, 0x1F, "frame:sets")});
  windows.push_back({"QThelp", framedWindow(70, 20, 6, 2, 0x1F, "frame:topics")});
  windows.push_back({"KeyListQ", framedWindow(70, 20, 6, 2, 0x1F, "frame:keys")});
  std::set<std::string> names{formats::windowNameKey(help::kAcceleratorTopic)};
  for (int mode = 0; mode < help::kModeCount; ++mode)
    for (const help::TopicKey& entry : help::topicTable(mode))
      names.insert(formats::windowNameKey(entry.topic));
  for (const std::string& name : names) {
    if (name == without) continue;
    const bool accelerators = name == formats::windowNameKey(help::kAcceleratorTopic);
    WindowImage image = accelerators ? framedWindow(60, 14, 11, 4, 0x70, "topic:" + name)
                                     : framedWindow(40, 6, 21, 9, 0x70, "topic:" + name);
    image.savePoints.push_back({1, 4});  // the prompt's row
    windows.push_back({name, image});
  }
  return windows;
}

class HelpDialogueTest : public menus_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    useLibrary(helpWindows());
    pc::dos::setFileSystem(&disk_);
    winlib::new_window(80, 1, 1, 25, 0, 0, 15, 1, 0, console::messageWindow);
    winlib::new_window(80, 3, 1, 22, 0, 0, 15, 0, 0, control::diskPromptWindow);
    winlib::new_window(80, 24, 1, 1, 0, 0, 7, 0, 0, caller_);
    winlib::hide_window(console::messageWindow);
    winlib::hide_window(control::diskPromptWindow);
    ASSERT_FALSE(winlib::window_on_screen(console::messageWindow));
    ASSERT_FALSE(winlib::window_on_screen(control::diskPromptWindow));
    ASSERT_TRUE(winlib::open_library(help::kHelpLibrary));
    winlib::get_window("QShelp", control::qsHelpWindow);
    winlib::get_window("QThelp", control::qtHelpWindow);
    winlib::get_window("KeyListQ", control::keyListQWindow);
    disk_.attempts = 0;
    winlib::write_text("the caller's screen");
  }
  void TearDown() override {
    pc::dos::setFileSystem(nullptr);
    HeadlessTest::TearDown();
  }

  void useLibrary(const std::vector<NamedWindow>& windows) {
    std::string prefix;
    disk_.dir = makeDir(prefix);
    std::vector<uint8_t> win, wlb;
    std::string error;
    ASSERT_TRUE(formats::buildWindowLibrary(windows, win, wlb, error)) << error;
    writeBytes(disk_.dir / "dariziv.win", win);
    writeBytes(disk_.dir / "dariziv.wlb", wlb);
  }

  // Runs a dialogue over the keys, expecting it to end by itself, with the
  // caller's window current again, the frame off the screen and the library
  // closed; gives the screens taken by @snap.
  std::vector<std::string> dialogue(int mode, const std::string& keys) {
    const size_t before = pc::headless::snapshots().size();
    pc::headless::script(keys);
    help::showHelp("Prompt of mode " + std::to_string(mode), mode);
    EXPECT_FALSE(pc::headless::scriptExhausted());
    EXPECT_EQ(winlib::current_window(), caller_);
    for (auto frame : {control::qsHelpWindow, control::qtHelpWindow, control::keyListQWindow})
      EXPECT_FALSE(winlib::window_on_screen(frame));
    EXPECT_FALSE(winlib::library_open());
    const auto& all = pc::headless::snapshots();
    return std::vector<std::string>(all.begin() + long(before), all.end());
  }

  static bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }

  HelpDisk disk_;
  winlib::WindowId caller_ = -1;
};

TEST_F(HelpDialogueTest, EscAsTheFirstKeyEndsWithoutTouchingTheLibrary) {
  disk_.failing = {1, 2, 3};
  const std::string before = pc::headless::screenText();
  dialogue(1, "Esc");
  EXPECT_EQ(disk_.attempts, 0);
  EXPECT_EQ(pc::headless::screenText(), before);
}

TEST_F(HelpDialogueTest, EachKeyShowsTheTopicItNamesInItsMode) {
  struct Case {
    int mode;
    const char* key;
    const char* frame;
    const char* topic;  // nullptr: the key names none
  };
  const Case cases[] = {
      {0, "1", "frame:sets", "topic:auditing"},
      {0, "4", "frame:sets", "topic:practice"},
      {0, "5", "frame:sets", nullptr},
      {0, "a", "frame:sets", nullptr},
      {1, "a", "frame:topics", "topic:operatingp"},
      {1, "A", "frame:topics", "topic:operatingp"},
      {1, "m", "frame:topics", "topic:clearql"},
      {1, "J", "frame:topics", "topic:restrictingq"},
      {1, "N", "frame:topics", nullptr},
      {1, "1", "frame:topics", nullptr},
      {3, "Space", "frame:keys", "topic:space"},
      {3, "-", "frame:keys", "topic:updown"},
      {3, "Down", "frame:keys", "topic:updown"},
      {3, "F10", "frame:keys", "topic:f10"},
      {3, "End", "frame:keys", "topic:homeend"},
      {3, "d", "frame:keys", nullptr},
      {3, "F4", "frame:keys", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.key);
    disk_.attempts = 0;
    // A listed key leaves a topic for Esc to remove; then Esc ends.
    const std::string keys = std::string(c.key) + (c.topic ? " @snap Esc Esc" : " @snap Esc");
    const auto snaps = dialogue(c.mode, keys);
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_TRUE(shows(snaps[0], c.frame));
    EXPECT_TRUE(shows(snaps[0], " Press Esc to exit Help "));
    if (c.topic) {
      EXPECT_TRUE(shows(snaps[0], c.topic));
      EXPECT_TRUE(shows(snaps[0], "Prompt of mode " + std::to_string(c.mode)));
    } else {
      EXPECT_FALSE(shows(snaps[0], "topic:"));
    }
    // The library is opened at the first key that does not end the dialogue,
    // whether or not it names a topic.
    EXPECT_EQ(disk_.attempts, 1);
  }
}

TEST_F(HelpDialogueTest, TopicShowsAtItsPlaceWithThePromptOnSavePointOne) {
  pc::headless::script("2");
  menus_test::runUntilScriptEnds([] { help::showHelp("@F15Press another Question Set Number (or Esc)", 0); });
  EXPECT_EQ(menus_test::screenChars(23, 10, 9), "topic:law");
  // Save point 1 is interior row 4: screen row 13; the prompt is centred in
  // the 38 interior columns, in bright white.
  const std::string prompt = "Press another Question Set Number (or Esc)";
  const std::string row = menus_test::screenChars(22, 13, 38);
  EXPECT_EQ(row, prompt.substr(2, 38));
  EXPECT_EQ(pc::headless::attrAt(22, 13) & 0x0F, 0x0F);
  EXPECT_EQ(menus_test::screenChars(6, 21, 70).find(" Press Esc to exit Help "), 23u);
}

TEST_F(HelpDialogueTest, EscOrAnUnlistedKeyRemovesTheTopicAndTheDialogueGoesOn) {
  auto snaps = dialogue(1, "b @snap Esc @snap c @snap z @snap Esc");
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_TRUE(shows(snaps[0], "topic:accessingq"));
  EXPECT_FALSE(shows(snaps[1], "topic:"));
  EXPECT_TRUE(shows(snaps[1], "frame:topics"));
  EXPECT_TRUE(shows(snaps[2], "topic:choosingqs"));
  EXPECT_FALSE(shows(snaps[3], "topic:"));
  EXPECT_EQ(winlib::window_count(), 7);  // base, message, disk area, 3 frames, caller: no topic left
}

TEST_F(HelpDialogueTest, KeysTypedAheadAreDropped) {
  dialogue(1, "a ^x ^y Esc Esc");
  menus_test::runUntilScriptEnds([] { console::readKey(); });
}

TEST_F(HelpDialogueTest, F1RunsTheAcceleratorKeyLoopOverItsTopic) {
  auto snaps = dialogue(1, "F1 @snap d @snap D @snap a @snap Esc @snap Esc");
  ASSERT_EQ(snaps.size(), 5u);
  EXPECT_TRUE(shows(snaps[0], "topic:acceleratork"));
  EXPECT_TRUE(shows(snaps[0], "Prompt of mode 1"));
  EXPECT_TRUE(shows(snaps[1], "topic:d"));
  EXPECT_TRUE(shows(snaps[1], "Press another Accelerator Key (or Esc)"));
  EXPECT_TRUE(shows(snaps[1], "topic:acceleratork"));
  EXPECT_TRUE(shows(snaps[2], "topic:d"));
  EXPECT_FALSE(shows(snaps[3], "topic:d"));  // "a" names no accelerator key
  EXPECT_TRUE(shows(snaps[3], "topic:acceleratork"));
  EXPECT_FALSE(shows(snaps[4], "topic:"));  // back at the topics, none shown
  EXPECT_TRUE(shows(snaps[4], "frame:topics"));
}

TEST_F(HelpDialogueTest, ProgramDiskPromptWaitsUntilTheLibraryOpens) {
  disk_.failing = {1, 2};
  auto snaps = dialogue(0, "3 @snap x y @snap Esc Esc");
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(
      shows(menus_test::snapshotRow(snaps[0], 25), "Insert PROGRAM disk & press any key (Esc to exit HELP)"));
  EXPECT_FALSE(shows(snaps[0], "topic:"));
  EXPECT_TRUE(shows(snaps[1], "topic:theory"));
  EXPECT_FALSE(shows(snaps[1], "Insert PROGRAM disk"));
  EXPECT_FALSE(winlib::window_on_screen(control::diskPromptWindow));
  EXPECT_EQ(disk_.attempts, 3);
}

TEST_F(HelpDialogueTest, EscAtTheDiskPromptEndsTheDialogueWithThePromptLeft) {
  disk_.failing = {1, 2, 3};
  dialogue(3, "F2 Esc");
  EXPECT_EQ(disk_.attempts, 1);
  EXPECT_TRUE(shows(pc::headless::screenRow(25), "Insert PROGRAM disk & press any key (Esc to exit HELP)"));
  EXPECT_TRUE(winlib::window_on_screen(control::diskPromptWindow));
}

TEST_F(HelpDialogueTest, AfterTheAcceleratorLoopGaveUpTheNextTopicOpensTheLibraryAgain) {
  // F1 opens the library; the nested loop's first key opens it again and the
  // disk is gone; Esc gives up only the nested loop.
  disk_.failing = {2};
  auto snaps = dialogue(1, "F1 d Esc @snap k @snap Esc Esc");
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_TRUE(shows(snaps[0], "frame:topics"));
  EXPECT_FALSE(shows(snaps[0], "topic:"));
  EXPECT_TRUE(shows(snaps[0], "Insert PROGRAM disk"));
  EXPECT_TRUE(shows(snaps[1], "topic:rearrangingq"));
  EXPECT_EQ(disk_.attempts, 3);
  EXPECT_EQ(pc::headless::bells(), 0);  // no library error was reported
}

TEST_F(HelpDialogueTest, ATopicMissingFromTheLibraryIsReportedAndTheDialogueGoesOn) {
  useLibrary(helpWindows("viewq"));
  auto snaps = dialogue(1, "d @snap Enter @snap e @snap Esc Esc");
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(shows(menus_test::snapshotRow(snaps[0], 12), "viewq") ||
              shows(menus_test::snapshotRow(snaps[0], 12), "ViewQ"));
  EXPECT_EQ(pc::headless::bells(), 1);
  EXPECT_FALSE(shows(snaps[1], "topic:"));
  EXPECT_TRUE(shows(snaps[2], "topic:viewa"));
}

}  // namespace
