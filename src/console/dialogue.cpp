// The key reader, the message line, one-character prompts and the aborts.
#include "console/dialogue.h"

#include <string>

#include "console/tones_display.h"
#include "platform/console_text.h"
#include "platform/exit_chain.h"
#include "platform/keyboard.h"
#include "winlib/winlib.h"

namespace console {

winlib::WindowId messageWindow = -1;
winlib::WindowId promptWindow = -1;

KeyCode readKey() {
  const uint8_t first = pc::readConsoleChar();
  if (first != 0) return first;
  return extendedKey(pc::readConsoleChar());
}

void flushKeys() {
  while (pc::keyWaiting()) readKey();
}

KeyCode promptChar(std::string_view text, KeyCode defaultKey) {
  winlib::save_top();
  winlib::select_window(promptWindow);
  winlib::clear_window();
  winlib::save_flags();
  setCursorShape(cursorHidden);
  std::string line(text);
  line += "@b1@f15 @S1";
  // The default key as a markup character, so that '@' or any code shows as itself.
  line += defaultKey == '@' ? std::string("@@") : std::string(1, static_cast<char>(defaultKey));
  line += "@S0 ";
  winlib::write_at(winlib::kCentred, 0, line);
  // Back over the trailing blank onto the default character.
  pc::console::writeChar(8);
  pc::console::writeChar(8);
  playTone(kToneClick);
  KeyCode key = readKey();
  if (key == kKeyEnter) key = defaultKey;
  winlib::restore_flags();
  winlib::clear_window();
  winlib::restore_top();
  // Last, since putting the window back on top hides the cursor.
  setCursorShape(cursorBlock);
  return key;
}

void showMessage(std::string_view text) {
  winlib::save_top();
  winlib::select_window(messageWindow);
  winlib::clear_window();
  winlib::writeln_at(winlib::kCentred, 0, text);
  winlib::restore_top();
}

void clearMessage() {
  winlib::save_top();
  winlib::select_window(messageWindow);
  winlib::clear_window();
  winlib::restore_top();
  winlib::hide_window(messageWindow);
}

void abortWithMessage(std::string_view text) {
  std::string line = "Program ABORTED: @S1";
  line += text;
  showMessage(line);
  pc::halt(0);
}

void abortProgram() {
  winlib::reset_screen();
  setCursorShape(cursorNormal);
  pc::halt(0);
}

}  // namespace console
