/*
 * Chooses the current window and keeps the slot table, the screen queue and the records in step
 * with the screen. A change of window runs in a fixed order: leave_current stores or removes the
 * old one, the new one becomes current, the screen and its record are brought up to date, then its
 * region, attribute and cursor take effect. While a window is on the screen its cells hold what it
 * covers; off the screen they hold its own image. Queue position 1 is the top.
 */
#include "winlib/window_stack.h"

#include <utility>

#include "winlib/borders.h"
#include "winlib/errors.h"
#include "winlib/min_max.h"
#include "winlib/screen.h"
#include "winlib/text_output.h"

namespace winlib {
namespace {

WindowId g_saved_top = 0;
uint16_t g_saved_flags = 0;

WindowSlot& slot_at(int slot) { return window_table().slots[size_t(slot)]; }

// Interior region, text attribute, cursor size and cursor position from the
// record of the window that has just become current.
void enter_current(const WindowRecord& record) {
  set_region_to(record);
  apply_attr(record.flags());
  set_cursor_size(record.at(rec::kCursorSize));
  // Goes by the current window's interior, so table.current must already point to this record's
  // slot.
  win_goto(record.at(rec::kCursorColumn), record.at(rec::kCursorRow));
}

// The base window has no cells to exchange with windows above it, so it can
// only become current when nothing but a window about to leave lies above it.
bool base_can_come_up() {
  const WindowTable& table = window_table();
  int k = queue_position(kBaseWindowId);
  bool current_leaves =
      table.current != 1 && (current_record().flags() & (kTemporaryBit | kDisposableBit)) != 0;
  // With the base at position 2, a temporary or disposable current window gives 2 - 1 = 1 and the
  // base may come up; a normal one leaves 2 and it may not.
  return k - (current_leaves ? 1 : 0) == 1;
}

}  // namespace

void leave_current() {
  WindowTable& table = window_table();
  if (table.current < 1 || table.current > table.count) return;
  WindowSlot& slot = slot_at(table.current);
  WindowRecord& record = slot.record;
  // Copied now because wwzap removes the slot, and the queue entry is still to be found by id.
  WindowId id = slot.id;
  if (record.flags() & kDisposableBit) {
    if (table.current == 1) {
      wlib_error(23);  // the base window cannot be destroyed; it stays as it is
      return;
    }
    wwzap(table.current);
    queue_remove_at(queue_position(id));
    return;
  }
  int column, row;
  win_where(column, row);
  record.at(rec::kCursorColumn) = uint8_t(column);
  record.at(rec::kCursorRow) = uint8_t(row);
  // Read before swap_image, which hides the cursor and would make this 0.
  record.at(rec::kCursorSize) = uint8_t(get_cursor_size());
  if (record.flags() & kTemporaryBit) {
    if (table.current == 1) {
      wlib_error(25);
      return;
    }
    // Puts the covered cells back on the screen and keeps the window's image in the record, so
    // set_window can show it again.
    swap_image(record);
    record.set_flags(uint16_t(record.flags() & ~kOnScreenBit));
    queue_remove_at(queue_position(id));
  }
}

void new_window(int width, int height, int left, int top, int style, int points, int foreground,
                int background, int mode, WindowId& id) {
  WindowTable& table = window_table();
  if (table.count >= kMaxWindows) {
    wlib_error(18);
    return;
  }
  WindowId new_id = WindowId(table.next_id++);
  id = new_id;
  leave_current();

  style = clamp_int(low_byte(style), 0, 5);
  points = low_byte(points);
  // A frame takes two rows and two columns, so 3 leaves at least one interior cell.
  int smallest = style == 0 ? 1 : 3;
  width = clamp_int(low_byte(width), smallest, 80);
  height = clamp_int(low_byte(height), smallest, 25);
  // Depends on the clamped width: 30 columns asked for at 70 start at 81 - 30 = 51 and end at
  // column 80.
  left = clamp_int(low_byte(left), 1, 81 - width);
  top = clamp_int(low_byte(top), 1, 26 - height);
  foreground &= 143;
  background &= 7;
  if (mode != kModeTemporary && mode != kModeDisposable) mode = kModeNormal;

  WindowRecord record;
  allocate_record(record, record_size(width, height, points, 0));
  record.at(rec::kWidth) = uint8_t(width);
  record.at(rec::kHeight) = uint8_t(height);
  record.at(rec::kLeft) = uint8_t(left);
  record.at(rec::kTop) = uint8_t(top);
  record.at(rec::kCursorColumn) = 1;
  record.at(rec::kCursorRow) = 1;
  record.at(rec::kPointCount) = uint8_t(points);
  // The parts use separate bits, so adding joins them: style 1, foreground 14, background 1 and
  // the on-screen bit make 0x1E21 before mode is added.
  record.set_flags(uint16_t(style + foreground * 256 + background * 4096 + mode + kOnScreenBit));

  int slot = add_window(new_id, std::move(record));
  table.current = slot;
  queue_push_top(new_id);
  // The local record was moved from, so work goes on with the one in the slot.
  WindowRecord& r = slot_at(slot).record;
  apply_attr(r.flags());
  // The new window takes over the cursor size in force; the cursor is then hidden while the window
  // is drawn.
  r.at(rec::kCursorSize) = uint8_t(get_cursor_size());
  set_cursor_size(0);

  Cell row[80];
  for (int y = 0; y < height; ++y) {
    // Must run after leave_current and before the border is drawn, so that the record holds what
    // the window covers.
    read_cells(left, top + y, width, row);
    for (int x = 0; x < width; ++x) r.set_cell(y * width + x, row[x]);
  }
  set_region_to(r);
  if (style != 0) draw_border(left, top, width, height, style, r.attr());
  set_cursor_size(r.at(rec::kCursorSize));
  clear_window();
}

void set_window(WindowId id, int left, int top) {
  WindowTable& table = window_table();
  int slot;
  if (!find_window(id, slot)) {
    wlib_error(19);
    return;
  }
  if (slot == table.current) return;
  if (slot_at(slot).record.on_screen()) {
    wlib_error(20);
    return;
  }
  leave_current();
  find_window(id, slot);  // a destroyed earlier window moves it down a slot
  table.current = slot;
  queue_push_top(id);

  WindowRecord& record = slot_at(slot).record;
  // 0 keeps the stored coordinate; the clamps below then apply to stored and new values alike.
  if (low_byte(left) != 0) record.at(rec::kLeft) = uint8_t(low_byte(left));
  if (low_byte(top) != 0) record.at(rec::kTop) = uint8_t(low_byte(top));
  record.at(rec::kLeft) = uint8_t(clamp_int(record.left(), 1, 81 - record.width()));
  record.at(rec::kTop) = uint8_t(clamp_int(record.top(), 1, 26 - record.height()));
  // Hides the cursor, so enter_current has to follow to bring back its size and place.
  swap_image(record);
  record.set_flags(uint16_t(record.flags() | kOnScreenBit));
  enter_current(record);
}

void swap_window(WindowId id) {
  WindowTable& table = window_table();
  int slot;
  if (!find_window(id, slot)) {
    wlib_error(21);
    return;
  }
  if (slot == table.current) return;
  if (!slot_at(slot).record.on_screen()) {
    wlib_error(22);
    return;
  }
  // uncoverwindow does not raise the base window, so it must reach the top through the current
  // window's leaving; otherwise nothing changes.
  if (slot == 1 && !base_can_come_up()) return;
  leave_current();
  // leave_current may have destroyed a window in a lower slot, which shifts this one.
  find_window(id, slot);
  table.current = slot;
  WindowRecord& record = slot_at(slot).record;
  set_region_to(record);
  uncoverwindow(id, Direction::kToFront);
  enter_current(record);
}

void select_window(WindowId id) {
  int slot;
  if (!find_window(id, slot)) return;
  if (slot_at(slot).record.on_screen()) {
    swap_window(id);
  } else {
    set_window(id, 0, 0);
  }
}

WindowId current_window() {
  const WindowTable& table = window_table();
  if (table.current < 1 || table.current > table.count) return 0;
  return table.slots[size_t(table.current)].id;
}

// One value is held, so a second save replaces the first.
void save_top() { g_saved_top = window_table().screen_queue[1]; }

void restore_top() { select_window(g_saved_top); }

void save_flags() { g_saved_flags = current_record().flags(); }

void restore_flags() {
  WindowRecord& record = current_record();
  // The on-screen bit must match where the window is now, so it comes from the record and not from
  // the saved word. Saved 0x1E21 restored to a window off the screen becomes 0x1E01.
  uint16_t on_screen = record.flags() & kOnScreenBit;
  record.set_flags(uint16_t((g_saved_flags & ~kOnScreenBit) | on_screen));
}

}  // namespace winlib
