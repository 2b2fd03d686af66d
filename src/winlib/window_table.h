// The windows in existence: 64 slots in order of creation (slot 1 the base
// window), the current slot, the next id and the screen queue (position 1
// the top of the stack, down to the base window). Used inside the library;
// read-only views for tests and callers are at the end.
#pragma once
#include <array>
#include <cstdint>

#include "winlib/window_record.h"

namespace winlib {

using WindowId = int16_t;

inline constexpr int kMaxWindows = 64;
inline constexpr WindowId kBaseWindowId = 1;

struct WindowSlot {
  WindowId id = 0;  // 0: empty
  WindowRecord record;
};

struct WindowTable {
  std::array<WindowSlot, kMaxWindows + 1> slots;         // 1..64 used, [0] unused
  std::array<WindowId, kMaxWindows + 1> screen_queue{};  // 1..64 used, [0] unused
  int count = 0;                                         // slots in use, 1..count
  int current = 0;                                       // slot of the current window
  int next_id = 2;
};

WindowTable& window_table();

// The slot holding the id; false for an id that names no window (always for
// ids of 0 or less).
bool find_window(WindowId id, int& slot);
// True when the id names a window whose on-screen bit is set.
bool window_on_screen(WindowId id);

// The current window's record. Before the first reset it is a stand-in
// base window (80 x 25, white on black, no save points).
WindowRecord& current_record();
uint8_t current_attr();

// The position of the id in the screen queue, 0 when absent.
int queue_position(WindowId id);
// Puts the id at position 1; the others move down and the last drops out.
void queue_push_top(WindowId id);
// Removes a position; the later ones move up and position 64 becomes 0.
void queue_remove_at(int position);

// A window's interior in screen coordinates.
struct Interior {
  int left, top, width, height;
};
Interior interior_of(const WindowRecord& record);
// Makes the record's interior the console text region (cursor to its corner).
void set_region_to(const WindowRecord& record);

// Adds a window as the last slot; returns the slot number.
int add_window(WindowId id, WindowRecord&& record);

// Destroys the window in the slot (not the base window: error 23). An
// on-screen window first writes back what it covered, which is right only for
// the top window. Later slots move down one place.
void wwzap(int slot);

// Gives back every window and empties every slot.
void clear_window_table();

// The record of a window by id, or nullptr; for callers that inspect images.
const WindowRecord* window_record(WindowId id);
// The number of windows in existence, the base window included.
int window_count();

}  // namespace winlib
