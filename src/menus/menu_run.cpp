// The menu run: a horizontal bar of labels in "menu", the highlighted item's
// description in "explanation", sub-menus up to six levels deep.
#include <array>
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/screen_windows.h"
#include "menus/menu.h"
#include "winlib/winlib.h"

namespace menus {
namespace {

using console::KeyCode;
using formats::MenuItem;

// Entry L holds the item chosen at level L to open level L + 1; entry 0 is
// the root and is never written, so every run starts from the root.
std::array<uint16_t, formats::kMaxMenuLevels> menuPath{};

// The state of the run in progress.
struct MenuRun {
  std::span<const MenuItem> items;
  std::span<const uint8_t> text;
  int level = 1;
  KeyCode result = 0;
  bool done = false;
  winlib::WindowId restore = -1;
};
MenuRun run;

// The item record, or an empty one for a number outside the buffer (loaded
// menus never name one; the run stays inside its buffers all the same).
MenuItem itemAt(int i) { return i >= 0 && size_t(i) < run.items.size() ? run.items[size_t(i)] : MenuItem{}; }

std::string textAt(uint16_t position) {
  std::string out;
  if (!formats::menuTextAt(run.text.data(), run.text.size(), position, out)) out.clear();
  return out;
}

// The most items a chain can hold; bounds every walk along a chain.
int chainLimit() { return int(run.items.size()); }

// The first item of the menu at the current level.
int firstMenuItem() { return itemAt(menuPath[size_t(run.level - 1)]).subMenu; }

int nextMenuItem(int i) {
  const int next = itemAt(i).nextItem;
  return next != 0 ? next : firstMenuItem();
}

// The item before i; before the first comes the last.
int previousMenuItem(int i) {
  int r = i;
  for (int steps = 0; steps <= chainLimit(); ++steps) {
    if (nextMenuItem(r) == i) return r;
    r = nextMenuItem(r);
  }
  return i;
}

// The first item of the current menu whose label holds the letter exactly;
// 0 when none does.
int findMenuItem(char letter) {
  int r = firstMenuItem();
  for (int steps = 0; steps < chainLimit() && r != 0; ++steps) {
    const MenuItem item = itemAt(r);
    if (textAt(item.labelPos).find(letter) != std::string::npos) return r;
    r = item.nextItem;
  }
  return 0;
}

// The description is written after the whole bar, so that "explanation"
// ends on top of "menu" and shows even where the two windows overlap.
void drawMenu(int highlighted) {
  int r = firstMenuItem();
  bool described = false;
  std::string description;
  winlib::select_window(control::menuWindow);
  winlib::clear_window();
  for (int steps = 0; steps < chainLimit() && r != 0; ++steps) {
    const MenuItem item = itemAt(r);
    if (r == highlighted) {
      winlib::write_text("@F15@B0" + textAt(item.labelPos) + "@F00@B7");
      description = textAt(item.descriptionPos);
      described = true;
    } else {
      winlib::write_text(textAt(item.labelPos));
    }
    winlib::write_text("     ");
    r = item.nextItem;
  }
  if (described) {
    winlib::select_window(control::explanationWindow);
    winlib::win_goto(1, 1);
    winlib::write_text(description);
    winlib::clear_eol();
  }
  console::setCursorShape(console::cursorHidden);
}

void runMenuLevel(int cur);

void chooseMenuItem(int i) {
  const MenuItem item = itemAt(i);
  // A level beyond the sixth has no room in menuPath; loaded menus never
  // nest that deep, so such an item simply does not open.
  if (item.subMenu != 0) {
    if (run.level >= formats::kMaxMenuLevels) return;
    menuPath[size_t(run.level)] = uint16_t(i);
    ++run.level;
    runMenuLevel(item.subMenu);
    return;
  }
  winlib::select_window(console::messageWindow);
  winlib::hide_window(control::explanationWindow);
  winlib::hide_window(control::menuWindow);
  run.result = item.keyCode;
  run.done = true;
}

void runMenuLevel(int cur) {
  const int myLevel = run.level;
  do {
    drawMenu(cur);
    console::setCursorShape(console::cursorHidden);
    const KeyCode key = console::readKey();
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) {
      const int found = findMenuItem(char(key >= 'a' ? key - 'a' + 'A' : key));
      if (found != 0) {
        cur = found;
        chooseMenuItem(cur);
      }
    } else if (key == console::kKeyEnter) {
      chooseMenuItem(cur);
    } else if (key == console::kKeyEsc || key == '/') {
      --run.level;
    } else if (key == console::kKeyRight) {
      cur = nextMenuItem(cur);
    } else if (key == console::kKeyLeft) {
      cur = previousMenuItem(cur);
    }
  } while (run.level >= myLevel && !run.done);
  if (run.level < 1) {
    winlib::select_window(control::menuWindow);
    winlib::clear_window();
    winlib::select_window(control::explanationWindow);
    winlib::clear_window();
    winlib::select_window(run.restore);
    winlib::hide_window(control::explanationWindow);
    winlib::hide_window(control::menuWindow);
  }
}

}  // namespace

uint8_t runMenu(std::span<const formats::MenuItem> items, std::span<const uint8_t> text) {
  run = MenuRun{items, text, 1, 0, false, winlib::current_window()};
  const int first = firstMenuItem();
  if (first != 0) runMenuLevel(first);
  return run.result;
}

}  // namespace menus
