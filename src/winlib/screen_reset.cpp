// The base window and the start-up and exit state of the screen.
#include <utility>

#include "winlib/borders.h"
#include "winlib/library_file.h"
#include "winlib/min_max.h"
#include "winlib/screen.h"
#include "winlib/text_output.h"
#include "winlib/window_stack.h"

namespace winlib {

void reset_base_window(int style, int points, int foreground, int background) {
  style = clamp_int(low_byte(style), 0, 5);
  points = low_byte(points);
  // 143 keeps colours 0-15 and the 128 bit, which lands in bit 15 of the flags word; the
  // background takes bits 12-14.
  foreground &= 143;
  background &= 7;
  clear_window_table();

  WindowRecord base;
  // No room for cells: with 4 points the block is 11 + 8 = 19 bytes, so has_cells is false and
  // swap_image leaves this window alone.
  allocate_record(base, record_size(0, 0, points, 0));
  base.at(rec::kWidth) = 80;
  base.at(rec::kHeight) = 25;
  base.at(rec::kLeft) = 1;
  base.at(rec::kTop) = 1;
  base.at(rec::kCursorColumn) = 1;
  base.at(rec::kCursorRow) = 1;
  base.at(rec::kCursorSize) = 0;
  base.at(rec::kPointCount) = uint8_t(points);
  base.set_flags(uint16_t(style + foreground * 256 + background * 4096 + kOnScreenBit));

  WindowTable& table = window_table();
  add_window(kBaseWindowId, std::move(base));
  table.screen_queue[1] = kBaseWindowId;
  // Must be set before current_record() and clear_window, which work on the current window.
  table.current = 1;
  table.next_id = 2;

  const WindowRecord& record = current_record();
  apply_attr(record.flags());
  set_cursor_size(0);
  set_region_to(record);
  if (style != 0) draw_border(1, 1, 80, 25, style, record.attr());
  clear_window();
}

void reset_screen() {
  detect_video();
  clear_window_table();
  drop_library();
  reset_base_window(0, 4, 15, 0);
  // Comes after reset_base_window, which hides the cursor, and after detect_video, which sets the
  // scan lines it is measured in.
  set_cursor_size(2);
}

}  // namespace winlib
