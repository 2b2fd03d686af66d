/*
 * Holds the table of windows: slots packed in creation order, and a separate queue of ids in
 * stacking order. Windows are looked up by a scan for the id, because wwzap shifts later slots
 * down and a slot number is good only until then. Slots and queue are not tied together here:
 * add_window and wwzap leave the queue alone, so the caller keeps it in step.
 */
#include "winlib/window_table.h"

#include <utility>

#include "platform/console_text.h"
#include "winlib/errors.h"
#include "winlib/screen.h"

namespace winlib {
namespace {

WindowTable g_table;

// Stands in for the base window until the first reset, so that every
// operation has a sane current window to work with.
WindowRecord& stand_in() {
  // Built on first use; the record must be allocated before at() can write to its header.
  static WindowRecord record = [] {
    WindowRecord r;
    allocate_record(r, rec::kHeaderSize);
    r.at(rec::kWidth) = 80;
    r.at(rec::kHeight) = 25;
    r.at(rec::kLeft) = 1;
    r.at(rec::kTop) = 1;
    r.at(rec::kCursorColumn) = 1;
    r.at(rec::kCursorRow) = 1;
    r.set_flags(uint16_t(0x0F00 | kOnScreenBit));
    return r;
  }();
  return record;
}

}  // namespace

WindowTable& window_table() { return g_table; }

bool find_window(WindowId id, int& slot) {
  // Id 0 marks an empty slot, so a scan for it would find one.
  if (id <= 0) return false;
  for (int s = 1; s <= kMaxWindows; ++s) {
    if (g_table.slots[size_t(s)].id == id) {
      slot = s;
      return true;
    }
  }
  return false;
}

bool window_on_screen(WindowId id) {
  int slot;
  return find_window(id, slot) && g_table.slots[size_t(slot)].record.on_screen();
}

WindowRecord& current_record() {
  // After clear_window_table current is 0, which leads here too.
  if (g_table.current < 1 || g_table.current > g_table.count) return stand_in();
  return g_table.slots[size_t(g_table.current)].record;
}

uint8_t current_attr() { return current_record().attr(); }

int queue_position(WindowId id) {
  for (int k = 1; k <= kMaxWindows; ++k)
    if (g_table.screen_queue[size_t(k)] == id) return k;
  return 0;
}

void queue_push_top(WindowId id) {
  // Runs from the far end, so an id is copied before its place is overwritten.
  for (int k = kMaxWindows; k > 1; --k) g_table.screen_queue[size_t(k)] = g_table.screen_queue[size_t(k - 1)];
  g_table.screen_queue[1] = id;
}

void queue_remove_at(int position) {
  if (position < 1 || position > kMaxWindows) return;
  for (int k = position; k < kMaxWindows; ++k)
    g_table.screen_queue[size_t(k)] = g_table.screen_queue[size_t(k + 1)];
  g_table.screen_queue[kMaxWindows] = 0;
}

Interior interior_of(const WindowRecord& record) {
  if (record.framed()) return {record.left() + 1, record.top() + 1, record.width() - 2, record.height() - 2};
  return {record.left(), record.top(), record.width(), record.height()};
}

void set_region_to(const WindowRecord& record) {
  Interior in = interior_of(record);
  // The right and bottom edges are inclusive: a framed 80 x 25 window at 1,1 gives 2,2 to 79,24.
  pc::console::setRegion(in.left, in.top, in.left + in.width - 1, in.top + in.height - 1);
}

int add_window(WindowId id, WindowRecord&& record) {
  // count must be below kMaxWindows on entry.
  int slot = ++g_table.count;
  g_table.slots[size_t(slot)].id = id;
  g_table.slots[size_t(slot)].record = std::move(record);
  return slot;
}

void wwzap(int slot) {
  if (slot == 1) {
    wlib_error(23);
    return;
  }
  if (slot < 1 || slot > g_table.count) return;
  WindowRecord& record = g_table.slots[size_t(slot)].record;
  // While a window is on the screen its cells hold what it covers.
  if (record.on_screen() && record.has_cells()) {
    set_cursor_size(0);
    Cell row[80];
    for (int r = 0; r < record.height(); ++r) {
      for (int c = 0; c < record.width(); ++c) row[c] = record.cell(r * record.width() + c);
      write_cells(record.left(), record.top() + r, record.width(), row);
    }
  }
  for (int s = slot; s < g_table.count; ++s)
    g_table.slots[size_t(s)] = std::move(g_table.slots[size_t(s + 1)]);
  g_table.slots[size_t(g_table.count)] = WindowSlot{};
  --g_table.count;
  // The current window moved down with its slot. When slot equals current the number stays and no
  // longer names the same window, so the caller must choose again.
  if (slot < g_table.current) --g_table.current;
}

void clear_window_table() {
  for (auto& slot : g_table.slots) slot = WindowSlot{};
  g_table.screen_queue.fill(0);
  g_table.count = 0;
  g_table.current = 0;
}

const WindowRecord* window_record(WindowId id) {
  int slot;
  if (!find_window(id, slot)) return nullptr;
  return &g_table.slots[size_t(slot)].record;
}

int window_count() { return g_table.count; }

}  // namespace winlib
