// The lowest layer of the window library: cells of the 80 x 25 text screen,
// the hardware cursor, window rectangles exchanged with their records, and
// the console's text attribute. Coordinates are screen columns 1-80 and rows
// 1-25. Cells are reached in video memory (direct_video) or through the video
// BIOS; both give the same screen, and both leave the cursor where it was.
#pragma once
#include <cstdint>

#include "winlib/cell.h"
#include "winlib/window_record.h"

namespace winlib {

struct VideoSetup {
  bool direct_video = false;
  uint16_t video_segment = 0xB800;
  uint16_t status_port = 0x3DA;
  int scan_lines = 8;  // per character cell; 8 whenever direct_video is false
};

// The choice made by the last detect_video.
const VideoSetup& video_setup();

// Chooses how the screen is reached from the equipment word and a test of
// video memory. The display's retrace is not waited for: the screen is a
// buffer that the backend shows, so there is nothing to time.
void detect_video();

// Switches cell access between video memory and the video BIOS (tests use it
// to compare the two; detect_video makes the real choice).
void set_direct_video(bool direct);

// One cell at (column, row); positions off the screen read 0 and are not written.
Cell read_cell(int column, int row);
void write_cell(int column, int row, Cell cell);

// count cells of one row from column on, into or out of memory; a run that
// would pass column 80 is cut there.
void read_cells(int column, int row, int count, Cell* destination);
void write_cells(int column, int row, int count, const Cell* source);

// Writes the character with the attribute count times from the cursor along
// its row (cut at column 80), through the video BIOS; the cursor does not move.
void fill_cells(uint8_t attribute, uint8_t character, int count);

// Gives the count cells from the cursor the attribute, keeping their
// characters (at most 80, cut at column 80); the cursor does not move.
void recolour_cells(uint8_t attribute, int count);

// Blanks the rectangle (inclusive, screen coordinates) in the attribute.
void clear_rectangle(int left, int top, int right, int bottom, uint8_t attribute);

// Places the hardware cursor; 0 counts as 1, others are clamped to the screen.
void set_cursor(int column, int row);
void get_cursor(int& column, int& row);

// The cursor's size in scan lines (0 hidden); set_cursor_size clamps n to the
// cell's scan lines and covers the bottom n of them.
int get_cursor_size();
void set_cursor_size(int lines);

// Exchanges the record's rectangle on the screen with its cells. The cursor
// is left hidden. Does nothing for a record without cells.
void swap_image(WindowRecord& record);

// Makes the flags word's high byte the console's text attribute.
void apply_attr(uint16_t flags);

}  // namespace winlib
