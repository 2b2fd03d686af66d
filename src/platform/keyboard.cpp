// Key bytes as DOS delivers them, from the backend's queue.
#include "keyboard.h"

#include <deque>

#include "backend.h"
#include "backend_state.h"
#include "exit_chain.h"

namespace pc {
namespace detail {
std::deque<uint8_t>& keyQueue();
}

namespace {

BreakHook g_breakHook = nullptr;

// A break (Ctrl-C, the terminal closed, SIGTERM) ends the program here, in
// the main flow: the hook saves what must not be lost, then the exit chain.
void actOnBreak() {
  if (!pendingBreak()) return;
  BreakHook hook = g_breakHook;
  g_breakHook = nullptr;
  if (hook) hook();
  halt(0);
}

}  // namespace

void setBreakHook(BreakHook hook) { g_breakHook = hook; }

bool keyWaiting() {
  actOnBreak();
  auto& queue = detail::keyQueue();
  if (queue.empty()) backend().pumpKeys(false);
  actOnBreak();
  return !queue.empty();
}

uint8_t readConsoleChar() {
  auto& queue = detail::keyQueue();
  actOnBreak();
  if (queue.empty()) detail::presentScreen();
  while (queue.empty()) {
    backend().pumpKeys(true);
    actOnBreak();
  }
  uint8_t byte = queue.front();
  queue.pop_front();
  return byte;
}

}  // namespace pc
