// The terminal key table.
#include "terminal_keys.h"

#include <curses.h>

#include "cp437.h"
#include "keyboard.h"

namespace pc::terminal {
namespace {

// Turns one curses key into the bytes DOS delivers: a single byte for a character, or a 0 and then
// a scan code for an extended key. Key codes are tried against two function-key ranges, then the
// table, then Backspace and Enter; plain characters go through ASCII and then code page 437.
struct KeyMapping {
  int cursesKey;
  uint8_t scanCode;
};

const KeyMapping kExtendedKeys[] = {
    {KEY_HOME, scan::kHome}, {KEY_UP, scan::kUp},       {KEY_PPAGE, scan::kPgUp}, {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight}, {KEY_END, scan::kEnd},   {KEY_DOWN, scan::kDown},  {KEY_NPAGE, scan::kPgDn},
    {KEY_IC, scan::kInsert}, {KEY_DC, scan::kDelete},   {KEY_A1, scan::kHome},    {KEY_A3, scan::kPgUp},
    {KEY_C1, scan::kEnd},    {KEY_C3, scan::kPgDn},     {KEY_FIND, scan::kHome},  {KEY_SELECT, scan::kEnd},
    {KEY_F(11), scan::kF11}, {KEY_F(12), scan::kF12},
};

}  // namespace

std::vector<uint8_t> dosBytesForKey(bool isKeyCode, int key) {
  if (isKeyCode) {
    // These scan codes run consecutively, so the offset is enough: KEY_F(3) gives 0, kF1 + 2. F11
    // and F12 come from the table instead.
    if (key >= KEY_F(1) && key <= KEY_F(10)) return {0, uint8_t(scan::kF1 + (key - KEY_F(1)))};
    // Shifted function keys, as the PC numbers them (Shift-F1 is 84).
    if (key >= KEY_F(13) && key <= KEY_F(22)) return {0, uint8_t(84 + (key - KEY_F(13)))};
    for (const KeyMapping& m : kExtendedKeys)
      if (m.cursesKey == key) return {0, m.scanCode};
    if (key == KEY_BACKSPACE) return {8};
    if (key == KEY_ENTER) return {13};
    return {};
  }
  if (key == '\n' || key == '\r') return {13};
  if (key == 127) return {8};
  if (key > 0 && key < 128) return {uint8_t(key)};  // 0 alone would read as an extended key
  int code = cp437::fromUnicode(char32_t(key));
  // ASCII has already returned above, so a lower code here counts as no match.
  if (code >= 128) return {uint8_t(code)};
  return {};
}

}  // namespace pc::terminal
