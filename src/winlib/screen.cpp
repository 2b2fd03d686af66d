/*
 * Moves character and attribute cells between memory and the text screen, and controls the
 * hardware cursor and its shape. detect_video fills g_video, and the cell calls then branch on its
 * direct_video: straight to video memory, or through the BIOS helpers, which work at the cursor
 * and so run under a CursorKeeper. Callers count positions from 1 while the platform's cursor and
 * scroll calls count from 0, so the shift by one is made here. Cursor sizes are measured against
 * g_video.scan_lines, so detect_video has to run before they fit the adapter.
 */
#include "winlib/screen.h"

#include "platform/console_text.h"
#include "platform/video.h"
#include "winlib/min_max.h"

namespace winlib {
namespace {

VideoSetup g_video;

bool on_screen(int column, int row) {
  return between(column, 1, pc::kScreenColumns) && between(row, 1, pc::kScreenRows);
}

// Two bytes per cell, row after row: column 3, row 2 gives (1 * 80 + 2) * 2 = byte 164. Nothing is
// checked here, so callers test on_screen first.
uint8_t* memory_cell(int column, int row) {
  return pc::videoMemory() + ((row - 1) * pc::kScreenColumns + (column - 1)) * 2;
}

// BIOS access moves the cursor; every BIOS run puts it back afterwards.
struct CursorKeeper {
  int column = 0, row = 0;
  CursorKeeper() { pc::getCursorPosition(column, row); }
  ~CursorKeeper() { pc::setCursorPosition(column, row); }
};

Cell bios_read(int column, int row) {
  uint8_t ch = 0, attr = 0;
  pc::setCursorPosition(column - 1, row - 1);
  pc::readCharAttr(ch, attr);
  return make_cell(ch, attr);
}

void bios_write(int column, int row, Cell cell) {
  pc::setCursorPosition(column - 1, row - 1);
  pc::writeCharAttr(cell_char(cell), cell_attr(cell), 1);
}

// The part of a run that stays on the row.
int run_length(int column, int count) { return clamp_int(count, 0, pc::kScreenColumns + 1 - column); }

}  // namespace

const VideoSetup& video_setup() { return g_video; }

void detect_video() {
  // Bits 4 and 5 hold the start-up video mode; 3 means the monochrome adapter, which has its own
  // segment, status port and 14-line cells.
  int initial_mode = (pc::equipmentWord() >> 4) & 3;
  g_video = VideoSetup{};
  if (initial_mode == 3) {
    g_video.video_segment = 0xB000;
    g_video.status_port = 0x3BA;
    g_video.scan_lines = 14;
  }
  // Mode 0 (an adapter with its own BIOS) goes through the BIOS. Mode 1, a
  // 40-column start-up, keeps the colour values: the screen is 80 columns.
  if (initial_mode != 0) {
    uint8_t* word = pc::videoMemory();
    uint16_t first = uint16_t(word[0] | (word[1] << 8));
    // Flips one bit of the first cell's attribute; only memory that gives the changed word back is
    // used directly.
    uint16_t inverted = uint16_t(first ^ 0x8000);
    word[0] = uint8_t(inverted);
    word[1] = uint8_t(inverted >> 8);
    uint16_t again = uint16_t(word[0] | (word[1] << 8));
    g_video.direct_video = again == inverted;
  }
  // Has to come last: it overrides the 14 lines of mode 3 when the memory test fails.
  if (!g_video.direct_video) g_video.scan_lines = 8;
}

void set_direct_video(bool direct) { g_video.direct_video = direct; }

Cell read_cell(int column, int row) {
  if (!on_screen(column, row)) return 0;
  if (g_video.direct_video) {
    const uint8_t* p = memory_cell(column, row);
    return make_cell(p[0], p[1]);
  }
  CursorKeeper keep;
  return bios_read(column, row);
}

void write_cell(int column, int row, Cell cell) {
  if (!on_screen(column, row)) return;
  if (g_video.direct_video) {
    uint8_t* p = memory_cell(column, row);
    p[0] = cell_char(cell);
    p[1] = cell_attr(cell);
    return;
  }
  CursorKeeper keep;
  bios_write(column, row, cell);
}

void read_cells(int column, int row, int count, Cell* destination) {
  if (!on_screen(column, row)) return;
  // The start is known to be on the screen, so the result lies in 0-80. Entries of destination
  // past the cut keep their old contents.
  count = run_length(column, count);
  if (g_video.direct_video) {
    const uint8_t* p = memory_cell(column, row);
    for (int i = 0; i < count; ++i, p += 2) destination[i] = make_cell(p[0], p[1]);
    return;
  }
  // One keeper spans the whole run, so the cursor is put back once, after the last cell.
  CursorKeeper keep;
  for (int i = 0; i < count; ++i) destination[i] = bios_read(column + i, row);
}

void write_cells(int column, int row, int count, const Cell* source) {
  if (!on_screen(column, row)) return;
  count = run_length(column, count);
  if (g_video.direct_video) {
    uint8_t* p = memory_cell(column, row);
    for (int i = 0; i < count; ++i, p += 2) {
      p[0] = cell_char(source[i]);
      p[1] = cell_attr(source[i]);
    }
    return;
  }
  CursorKeeper keep;
  for (int i = 0; i < count; ++i) bios_write(column + i, row, source[i]);
}

void fill_cells(uint8_t attribute, uint8_t character, int count) {
  int column, row;
  pc::getCursorPosition(column, row);
  // The platform's column counts from 0: a cursor at 77 is column 78, and a count of 10 is cut to
  // 81 - 78 = 3.
  count = run_length(column + 1, count);
  if (count > 0) pc::writeCharAttr(character, attribute, count);
}

void recolour_cells(uint8_t attribute, int count) {
  int column, row;
  get_cursor(column, row);
  Cell cells[pc::kScreenColumns];
  count = run_length(column, min_int(count, pc::kScreenColumns));
  read_cells(column, row, count, cells);
  for (int i = 0; i < count; ++i) cells[i] = make_cell(cell_char(cells[i]), attribute);
  write_cells(column, row, count, cells);
  set_cursor(column, row);
}

void clear_rectangle(int left, int top, int right, int bottom, uint8_t attribute) {
  if (left > right || top > bottom) return;
  // Scrolling by 0 lines is the BIOS way to blank the whole rectangle.
  pc::scrollUp(0, attribute, left - 1, top - 1, right - 1, bottom - 1);
}

void set_cursor(int column, int row) {
  column = column == 0 ? 1 : clamp_int(column, 1, pc::kScreenColumns);
  row = row == 0 ? 1 : clamp_int(row, 1, pc::kScreenRows);
  pc::setCursorPosition(column - 1, row - 1);
}

void get_cursor(int& column, int& row) {
  pc::getCursorPosition(column, row);
  ++column;
  ++row;
}

int get_cursor_size() {
  uint16_t shape = pc::cursorShape();
  int start = shape >> 8;
  int end = shape & 0xFF;
  int lines = g_video.scan_lines;
  if (start == 0 && end < 16) return lines;
  int value = start != 0 ? start : (end >> 4);
  return value >= lines ? 0 : lines - value;
}

void set_cursor_size(int n) {
  int lines = g_video.scan_lines;
  n = clamp_int(n, 0, lines);
  if (n == 0) {
    // Starting below the last scan line hides the cursor, and get_cursor_size reads this shape
    // back as 0.
    pc::setCursorShape(uint16_t(lines << 8));
  } else {
    pc::setCursorShape(uint16_t(((lines - n) << 8) | (lines - 1)));
  }
}

void swap_image(WindowRecord& record) {
  set_cursor_size(0);
  if (!record.has_cells()) return;
  int width = record.width();
  // A window is at most the whole screen, so one screenful holds its cells.
  static Cell saved[pc::kScreenColumns * pc::kScreenRows];
  int count = min_int(record.cell_count(), pc::kScreenColumns * pc::kScreenRows);
  // The record's cells are overwritten by the screen's in the next loop, so they are copied out
  // first and drawn from the copy. The buffer is static and shared by all calls.
  for (int i = 0; i < count; ++i) saved[i] = record.cell(i);
  Cell row_cells[pc::kScreenColumns];
  int height = min_int(record.height(), count / width);
  for (int r = 0; r < height; ++r) {
    // The rectangle must lie on the screen: read_cells fills only the part of row_cells that does,
    // yet the full width goes into the record.
    read_cells(record.left(), record.top() + r, width, row_cells);
    for (int c = 0; c < width; ++c) record.set_cell(r * width + c, row_cells[c]);
  }
  for (int r = 0; r < height; ++r) write_cells(record.left(), record.top() + r, width, &saved[r * width]);
}

void apply_attr(uint16_t flags) { pc::console::setTextAttr(uint8_t(flags >> 8)); }

}  // namespace winlib
