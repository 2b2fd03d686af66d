/*
 * Turns console bytes into one code per key; draining uses the same reader, so an extended key's
 * two bytes go together.
 */
#include "winlib/keys.h"

#include "platform/keyboard.h"

namespace winlib {

uint8_t get_key() {
  uint8_t key = pc::readConsoleChar();
  if (key != 0) return key;
  return uint8_t(pc::readConsoleChar() + 128);
}

void drain_keys() {
  while (pc::keyWaiting()) get_key();
}

}  // namespace winlib
