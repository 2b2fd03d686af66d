// The display and keyboard under the PC layer. One backend is active: the
// terminal (ncurses) for users, the headless one for tests.
#pragma once
#include <cstdint>

#include "clock.h"

namespace pc {

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows video memory, the cursor and its shape on the display.
  virtual void present() = 0;
  // Moves key bytes into the key queue; waits for at least one when block is true.
  virtual void pumpKeys(bool block) = 0;
  // Holds the program for ms milliseconds (the headless clock just advances).
  virtual void delay(int ms) = 0;
  virtual void speaker(int hz) = 0;  // 0: off
  virtual void now(DosDate& date, DosTime& time) = 0;
  virtual void bell() = 0;
  // Restores the terminal; called once at the end of the program.
  virtual void shutdown() = 0;
  // True while the backend owns the screen, so standard output must wait.
  virtual bool ownsTerminal() const = 0;
};

Backend& backend();

// Chooses the backend from the environment (EXAMORA_HEADLESS_SCRIPT selects the
// headless one) and starts it. With no terminal at all it reports on standard
// error and exits with status 1. Returns false for a usage error.
void startBackend();

// True when the backend startBackend would choose can run: the headless one
// always, the terminal one when there is a controlling terminal. Lets the
// program say so before it does anything else.
bool backendAvailable();

// Internal: installs a backend (used by startBackend and the headless tests).
void installBackend(Backend* backend);

// Key bytes waiting, filled by the backends.
void queueKeyByte(uint8_t byte);
void queueExtendedKey(uint8_t scanCode);

// Set by signal handlers; acted on in the main flow at the next key wait.
void requestBreak(int signal);
int pendingBreak();

}  // namespace pc
