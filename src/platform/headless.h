// The headless backend: scripted keys, a readable screen, a settable clock,
// tones recorded instead of sounded. Used by the tests, in-process or through
// the program run with EXAMORA_HEADLESS_SCRIPT.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"

namespace pc::headless {

// Installs the headless backend (a fresh colour or monochrome machine: cleared
// video memory, empty key queue, clock at 2026-01-05 09:00:00.00).
void start(bool monochrome = false);

// Appends keys to the script, separated by blanks: names (F1..F12, Up, Down,
// Left, Right, Home, End, PgUp, PgDn, Ins, Del, Enter, Esc, Tab, Bksp, Space,
// Ctrl-A..Ctrl-Z, Alt-nnn for a raw byte) or plain text, taken character by
// character; "\ " is a blank inside text. Directives: "@snap" records the
// screen when the program next waits for a key, "@clock=HH:MM:SS.hh",
// "@date=YYYY-MM-DD" set the clock, "@wait=ms" advances it.
void script(std::string_view keys);

// What the program did; read by the tests.
std::string screenText();          // 25 lines of 80 characters, UTF-8
std::string screenRow(int row);    // one row (1-based), UTF-8, trailing blanks kept
uint8_t charAt(int column, int row);  // 1-based
uint8_t attrAt(int column, int row);
std::string screenAttrs();         // 25 lines of 80 two-digit hex attributes
void cursor(int& column, int& row, int& size);  // 1-based; size in scan lines, 0 hidden

struct Tone {
  int hz;
  int ms;
};
std::vector<Tone>& tones();        // speaker periods in order
int bells();                       // terminal bells rung
std::vector<std::string>& snapshots();  // screens taken by @snap

void setClock(const DosDate& date, const DosTime& time);
void advanceClock(int ms);

// True once the program has read a key past the end of the script.
bool scriptExhausted();

}  // namespace pc::headless
