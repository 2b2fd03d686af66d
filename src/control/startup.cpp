// Start-up in its fixed order.
#include "control/startup.h"

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/catalogue.h"
#include "control/content_tables.h"
#include "control/exit_routine.h"
#include "control/menu_buffers.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "help/help.h"
#include "menus/menu.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "platform/keyboard.h"
#include "records/status_save.h"
#include "winlib/winlib.h"

namespace control {
namespace {

// Takes the program from a bare screen to the point where a set can be chosen. startUp runs the
// steps in an order they depend on: a library is opened before its windows are fetched by name,
// and the message window comes before the first message. The start-up key is looked at late,
// because F1 needs the help library. Failure to open either library ends the program.
void takeCpaWindows() {
  winlib::get_window("prompt", console::promptWindow);
  winlib::get_window("KeyPrompt", keyPromptWindow);
  winlib::get_window("mode", modeWindow);
  winlib::get_window("qtframe", qtframeWindow);
  winlib::get_window("qthead", qtheadWindow);
  winlib::get_window("menu", menuWindow);
  winlib::get_window("explanation", explanationWindow);
  winlib::get_window("question", questionWindow);
  winlib::get_window("stats", statsWindow);
  winlib::get_window("score1", score1Window);
  winlib::get_window("score2", score2Window);
  winlib::get_window(console::monochrome ? "refsMono" : "refs", refsWindow);
}

// A key pressed during start-up: F1 opens help, any other is dropped.
void handleEarlyKey() {
  // Without this test readKey would hold up start-up until a key was pressed.
  if (!pc::keyWaiting()) return;
  const console::KeyCode key = console::readKey();
  console::flushKeys();
  if (key == console::kKeyF1) help::showHelp("@F15Select another Help Topic (or press Esc)", 1);
}

}  // namespace

void startUp() {
  console::initDisplay();
  winlib::reset_screen();
  installExitRoutine();
  // Can be set this early because saveOnBreak returns at once while setLoaded is false.
  pc::setBreakHook(saveOnBreak);
  setStartValues();
  startDirectory = pc::dos::currentDirectory();
  // Ends without a message, since the message window is fetched from this very library. A missing
  // help library can be reported on screen further down.
  if (!winlib::open_library("cpa")) pc::halt(0);
  // The question table is a fixed block of the program; nothing to allocate.
  winlib::get_window("message", console::messageWindow);
  showIntroduction();
  winlib::get_window("title", titleWindow);
  winlib::select_window(titleWindow);
  console::showMessage("For Instructions . . . press F1");
  takeCpaWindows();
  menus::loadMenu("QTmenu", qtMenuItems, qtMenuText);
  menus::loadMenu("QSmenu", qsMenuItems, qsMenuText);
  fillAreaNameLists();
  if (!winlib::open_library(help::kHelpLibrary)) {
    console::abortWithMessage("No \"DARIZIV.*\" files on this disk!!! Check installation!");
  }
  winlib::get_window("QShelp", qsHelpWindow);
  winlib::get_window("QThelp", qtHelpWindow);
  winlib::get_window("KeyListQ", keyListQWindow);
  winlib::new_window(80, 3, 1, 22, 0, 0, 15, 0, 0, diskPromptWindow);
  // Help is available from here on, so an F1 typed while the earlier steps ran is answered now.
  handleEarlyKey();
  console::clearMessage();
  readCatalogue();
  records::removeLeftoverStatusFiles();
  winlib::new_window(80, 25, 1, 1, 0, 0, 0, 0, 0, setBackgroundWindow);
  winlib::discard_window(titleWindow);
  // Back to -1, the value that means no window, so the discarded id is not left behind.
  titleWindow = -1;
  console::setCursorShape(console::cursorHidden);
}

}  // namespace control
