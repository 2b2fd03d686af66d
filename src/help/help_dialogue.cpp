// Help dialogues: a frame per mode, topic windows loaded from the help
// library key by key, and the program-disk prompt when the library is out
// of reach.
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/screen_windows.h"
#include "help/help.h"
#include "help/help_topics.h"
#include "winlib/winlib.h"

namespace help {
namespace {

using winlib::WindowId;

// The state of one helpLoop activation.
struct HelpLoop {
  std::string prompt;
  int mode = kModeTopics;
  std::string topic;  // empty when no topic is shown
  WindowId topicWindow = -1;
  WindowId home = -1;  // current when the loop started
  bool libraryOpened = false;
};

WindowId frameOf(int mode) {
  switch (mode) {
    case kModeSets:
      return control::qsHelpWindow;
    case kModeTopics:
    case kModeAccelerators:
      return control::qtHelpWindow;
    case kModeQuestionKeys:
      return control::keyListQWindow;
    default:
      return -1;
  }
}

// Asks for the program disk until the help library opens; true when the
// user gave up with Esc (the prompt and the disk-prompt area then stay).
bool openHelpLibrary(HelpLoop& loop) {
  console::showMessage(kProgramDiskPrompt);
  winlib::select_window(control::diskPromptWindow);
  winlib::clear_window();
  while (true) {
    winlib::set_cursor(2, 21);
    if (winlib::open_library(kHelpLibrary)) {
      winlib::clear_window();
      console::clearMessage();
      winlib::select_window(console::messageWindow);
      winlib::hide_window(control::diskPromptWindow);
      loop.libraryOpened = true;
      return false;
    }
    if (console::readKey() == console::kKeyEsc) return true;
  }
}

// Puts the named topic up at its stored place with the prompt on its save
// point 1. A topic the library lacks has been reported by get_window; then
// nothing is shown.
void showTopic(HelpLoop& loop) {
  if (loop.topic.empty()) return;
  WindowId id = -1;
  winlib::get_window(std::string_view(loop.topic).substr(0, kMaxTopicName), id);
  if (id < 0) {
    loop.topic.clear();
    return;
  }
  loop.topicWindow = id;
  winlib::set_window(id, 0, 0);
  winlib::jump(1);
  winlib::write_at(winlib::kCentred, 0, "@F15" + loop.prompt);
}

void closeTopic(HelpLoop& loop) {
  if (loop.topicWindow < 0) return;
  winlib::select_window(loop.home);
  winlib::discard_window(loop.topicWindow);
  loop.topicWindow = -1;
  loop.topic.clear();
}

void helpLoop(std::string_view prompt, int mode) {
  HelpLoop loop;
  loop.prompt = std::string(prompt.substr(0, 255));
  loop.mode = mode;
  loop.home = winlib::current_window();
  while (true) {
    winlib::drain_keys();
    console::setCursorShape(console::cursorHidden);
    const console::KeyCode key = console::readKey();
    const bool done = key == console::kKeyEsc && loop.topicWindow < 0;
    closeTopic(loop);
    if (done) return;
    if (mode == kModeTopics && key == console::kKeyF1) {
      if (!loop.libraryOpened && openHelpLibrary(loop)) return;
      loop.topic = kAcceleratorTopic;
      showTopic(loop);
      helpLoop(kAcceleratorPrompt, kModeAccelerators);
      closeTopic(loop);
      // When the nested loop gave up at the disk prompt the library is
      // closed; this loop opens it again at its next key that does not end it.
      loop.libraryOpened = winlib::library_open();
      continue;
    }
    if (const char* topic = topicFor(mode, key)) loop.topic = topic;
    if (!loop.libraryOpened && openHelpLibrary(loop)) return;
    showTopic(loop);
  }
}

}  // namespace

void showHelp(std::string_view prompt, int mode) {
  if (mode < 0 || mode >= kModeCount) return;
  const WindowId frame = frameOf(mode);
  console::clearMessage();
  const WindowId noted = winlib::current_window();
  winlib::select_window(frame);
  winlib::write_footer(kHelpFooter);
  helpLoop(prompt, mode);
  winlib::select_window(console::messageWindow);
  winlib::hide_window(frame);
  winlib::select_window(noted);
  winlib::close_library();
}

}  // namespace help
