// The stack of windows on the screen over the full-screen base window (id 1).
// One window is current: it receives all text output, its interior is the
// console text region and its attribute the text attribute. What a window
// covers is kept in its own cells and given back when it is taken off, also
// when other windows lie partly over it.
#pragma once
#include <cstdint>

#include "winlib/window_table.h"

namespace winlib {

// Window modes for new_window.
inline constexpr int kModeNormal = 0;
inline constexpr int kModeTemporary = 8;    // taken off when another window becomes current
inline constexpr int kModeDisposable = 16;  // destroyed when another window becomes current

enum class Direction { kOff = 0, kToFront = 1 };

// Creates a window on the screen at the top of the stack, current, with its
// interior cleared; id receives its new id. Only the low byte of width,
// height, left, top, style and points counts; style is clamped to 0-5, the
// size to 1..80 x 1..25 (3 at least with a border), the position onto the
// screen; foreground is 0-15 (+128 standout), background 0-7; a mode other
// than 0, 8 or 16 counts as 0. With 64 windows: error 18, id unchanged.
void new_window(int width, int height, int left, int top, int style, int points, int foreground,
                int background, int mode, WindowId& id);

// Makes the window current: swap_window when it is on the screen, set_window
// at its stored place otherwise. An id that names no window is ignored.
void select_window(WindowId id);

// Puts an off-screen window on the screen at the top and makes it current; a
// nonzero left or top (low byte) moves it there first. Errors 19 (no such
// window) and 20 (on the screen and not current).
void set_window(WindowId id, int left, int top);

// Makes an on-screen window current and raises it to the top. Errors 21 (no
// such window) and 22 (not on the screen). The base window cannot be raised
// (it has no cells to exchange): asked for while windows that stay lie above
// it, nothing happens.
void swap_window(WindowId id);

// Takes an on-screen window that is not current off the screen, keeping it;
// does nothing otherwise. The base window: error 24.
void hide_window(WindowId id);

// As hide_window, then destroys the window. The base window: errors 24 and 23.
void discard_window(WindowId id);

// Sets every interior cell of a window that is not current to the character
// in the window's attribute, taking it off the screen first. The screen does
// not change; the new content shows when the window is next put up.
void fill_window(WindowId id, uint8_t character);

WindowId current_window();

// Remember the top window / put it back on top with select_window.
void save_top();
void restore_top();
// Remember the current window's flags word / store it into the window that is
// current then (its on-screen bit is kept as it is).
void save_flags();
void restore_flags();

// Start-up and exit state: video detected, no windows, no library open, a
// cleared base window in bright white on black with 4 save points, a
// 2-scan-line cursor.
void reset_screen();

// Discards every window and makes a new base window: style 0-5, save points
// 0-255, foreground (AND 143), background 0-7.
void reset_base_window(int style, int points, int foreground, int background);

// Used inside the library.
void leave_current();
void uncoverwindow(WindowId id, Direction direction);

}  // namespace winlib
