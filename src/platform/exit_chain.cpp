// The exit chain: every end of the program passes through halt once.
#include "exit_chain.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend.h"

namespace pc {

ExitHandler exitProc = nullptr;
int exitCode = 0;
const char* errorPlace = nullptr;

namespace {

std::string g_pendingOutput;
HaltInterceptor g_interceptor = nullptr;
bool g_halting = false;

void flushPendingOutput() {
  if (g_pendingOutput.empty()) return;
  std::fwrite(g_pendingOutput.data(), 1, g_pendingOutput.size(), stdout);
  std::fflush(stdout);
  g_pendingOutput.clear();
}

}  // namespace

void setHaltInterceptor(HaltInterceptor interceptor) {
  g_interceptor = interceptor;
  g_halting = false;
}

void stdoutWrite(std::string_view text) {
  g_pendingOutput.append(text);
  if (!backend().ownsTerminal()) flushPendingOutput();
}

void halt(int code) {
  if (!g_halting) {
    // A halt from inside a handler (a failure while reporting one) only ends
    // the chain early; the code of the first end stands.
    g_halting = true;
    exitCode = code;
    while (exitProc) {
      ExitHandler handler = exitProc;
      exitProc = nullptr;
      handler();
    }
  }
  backend().shutdown();
  flushPendingOutput();
  if (g_interceptor) g_interceptor(exitCode);
  std::exit(exitCode & 0xFF);
}

void runError(int code, const char* place) {
  if (!g_halting) errorPlace = place ? place : "?";
  halt(code);
}

}  // namespace pc
