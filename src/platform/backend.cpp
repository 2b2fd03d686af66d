// The active backend, the key queue and pending breaks.
#include "backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "backend_state.h"
#include "exit_chain.h"

namespace pc {

Backend* makeTerminalBackend();  // terminal_backend.cpp
Backend* makeScriptedBackend();  // headless_script.cpp: headless, driven by EXAMORA_HEADLESS_SCRIPT

namespace {

Backend* g_backend = nullptr;
bool g_monochrome = false;
// volatile sig_atomic_t lets a signal handler store a value here while the main flow reads it; 0
// means no break is pending.
volatile std::sig_atomic_t g_break = 0;

}  // namespace

namespace detail {
std::deque<uint8_t>& keyQueue() {
  // Built on the first call, so the queue exists even when the static initialisers of another
  // source file use it.
  static std::deque<uint8_t> queue;
  return queue;
}
bool machineMonochrome() { return g_monochrome; }
void setMachineMonochrome(bool mono) { g_monochrome = mono; }
void presentScreen() {
  if (g_backend) g_backend->present();
}
}  // namespace detail

Backend& backend() {
  if (!g_backend) {
    std::fputs("examora: no display backend started\n", stderr);
    std::abort();
  }
  return *g_backend;
}

void installBackend(Backend* b) {
  g_backend = b;
  // Key bytes and a break left over from the previous backend are dropped, so the new one starts
  // with no input waiting.
  detail::keyQueue().clear();
  g_break = 0;
}

bool backendAvailable() {
  const char* script = std::getenv("EXAMORA_HEADLESS_SCRIPT");
  if (script && *script) return true;
  // O_NOCTTY keeps this probe from making the terminal the controlling one; the descriptor is
  // closed again at once.
  int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void startBackend() {
  const char* script = std::getenv("EXAMORA_HEADLESS_SCRIPT");
  installBackend(script && *script ? makeScriptedBackend() : makeTerminalBackend());
}

void queueKeyByte(uint8_t byte) { detail::keyQueue().push_back(byte); }

void queueExtendedKey(uint8_t scanCode) {
  // The 0 byte marks an extended key: scan code 0x48 is queued as 0, 0x48, and a reader must take
  // both.
  detail::keyQueue().push_back(0);
  detail::keyQueue().push_back(scanCode);
}

void requestBreak(int signal) { g_break = signal; }
int pendingBreak() { return g_break; }

}  // namespace pc
