// Taking a window off the stacked screen, or raising it to the top, while the
// windows above it keep their places.
#include <bitset>

#include "winlib/errors.h"
#include "winlib/min_max.h"
#include "winlib/screen.h"
#include "winlib/window_stack.h"

namespace winlib {
namespace {

WindowRecord& record_of_slot(int slot) { return window_table().slots[size_t(slot)].record; }

// One bit per screen cell: cells already accounted to a window above.
using ClaimMap = std::bitset<80 * 25>;
size_t claim_bit(int column, int row) { return size_t((row - 1) * 80 + (column - 1)); }

}  // namespace

void uncoverwindow(WindowId id, Direction direction) {
  set_cursor_size(0);
  int slot;
  if (!find_window(id, slot)) return;
  WindowRecord& w = record_of_slot(slot);
  const bool raising = direction == Direction::kToFront;
  if (!w.on_screen()) {
    if (raising) wlib_error(12);
    return;
  }
  int k = queue_position(id);
  if (k == 0) {
    wlib_error(13);
    return;
  }
  if (slot == 1) {
    // The base window lies under everything and has no cells to exchange:
    // it is never taken off, and raising it is refused.
    if (!raising) wlib_error(24);
    return;
  }

  WindowTable& table = window_table();
  ClaimMap claimed;
  bool overlapped = false;
  for (int pos = k - 1; pos >= 1; --pos) {
    int upper_slot;
    if (!find_window(table.screen_queue[size_t(pos)], upper_slot)) continue;
    WindowRecord& u = record_of_slot(upper_slot);
    int left = max_int(w.left(), u.left()), right = min_int(w.right(), u.right());
    int top = max_int(w.top(), u.top()), bottom = min_int(w.bottom(), u.bottom());
    if (left > right || top > bottom) continue;
    overlapped = true;
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        size_t bit = claim_bit(column, row);
        if (claimed[bit]) continue;
        claimed[bit] = true;
        exchange_cells(w, w.index_of(column, row), u, u.index_of(column, row));
      }
    }
  }

  if (raising) {
    for (int pos = k; pos > 1; --pos) table.screen_queue[size_t(pos)] = table.screen_queue[size_t(pos - 1)];
    table.screen_queue[1] = id;
  } else {
    queue_remove_at(k);
  }

  if (overlapped) {
    for (int row = w.top(); row <= w.bottom(); ++row) {
      for (int column = w.left(); column <= w.right(); ++column) {
        if (claimed[claim_bit(column, row)] != raising) continue;
        int index = w.index_of(column, row);
        Cell on_screen = read_cell(column, row);
        write_cell(column, row, w.cell(index));
        w.set_cell(index, on_screen);
      }
    }
  } else if (!raising) {
    swap_image(w);
  }
  if (!raising) w.set_flags(uint16_t(w.flags() & ~kOnScreenBit));
}

namespace {

// Takes the window off (and destroys it when asked), keeping the cursor.
void take_off(WindowId id, bool destroy) {
  int slot;
  if (!find_window(id, slot) || slot == window_table().current) return;
  if (!record_of_slot(slot).on_screen()) return;
  int column, row;
  get_cursor(column, row);
  int size = get_cursor_size();
  uncoverwindow(id, Direction::kOff);
  if (destroy && find_window(id, slot)) wwzap(slot);
  set_cursor(column, row);
  set_cursor_size(size);
}

}  // namespace

void hide_window(WindowId id) { take_off(id, false); }

void discard_window(WindowId id) { take_off(id, true); }

void fill_window(WindowId id, uint8_t character) {
  int slot;
  if (!find_window(id, slot) || slot == window_table().current) return;
  if (record_of_slot(slot).on_screen()) hide_window(id);
  WindowRecord& w = record_of_slot(slot);
  if (!w.has_cells() || w.on_screen()) return;  // the base window has no cells
  int inset = w.framed() ? 1 : 0;
  Cell blank = make_cell(character, w.attr());
  for (int row = inset; row < w.height() - inset; ++row)
    for (int column = inset; column < w.width() - inset; ++column)
      w.set_cell(row * w.width() + column, blank);
}

}  // namespace winlib
