// Video memory and the video BIOS services, on a plain buffer that the
// backend shows.
#include "video.h"

#include <algorithm>
#include <cstring>

#include "backend_state.h"

namespace pc {
namespace {

// Keeps the text screen as a plain byte buffer beside the mode, cursor position and cursor shape,
// and carries out the BIOS-style calls on them. Reading and writing cells start from the stored
// cursor, while scrolling takes its own rectangle and leaves the cursor alone. The buffer starts
// as zero bytes; setVideoMode fills it with blanks.
uint8_t g_video[kVideoBytes];
int g_mode = 2;
int g_cursorColumn = 0;
int g_cursorRow = 0;
uint16_t g_cursorShape = 0x0607;

// Two bytes per cell: column 10, row 2 is at (2 * 80 + 10) * 2 = 340. There is no range check, so
// callers pass clamped positions.
uint8_t* cellAt(int column, int row) { return g_video + (row * kScreenColumns + column) * 2; }

void blank(int left, int top, int right, int bottom, uint8_t attr) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      cellAt(c, r)[0] = ' ';
      cellAt(c, r)[1] = attr;
    }
}

// Changes the caller's edges in place, so the scroll code after it works on the clipped rectangle.
// False when the edges are in the wrong order after clamping.
bool clipRect(int& left, int& top, int& right, int& bottom) {
  left = std::clamp(left, 0, kScreenColumns - 1);
  right = std::clamp(right, 0, kScreenColumns - 1);
  top = std::clamp(top, 0, kScreenRows - 1);
  bottom = std::clamp(bottom, 0, kScreenRows - 1);
  return left <= right && top <= bottom;
}

}  // namespace

uint8_t* videoMemory() { return g_video; }

uint16_t equipmentWord() {
  // Two floppy drives, an 80-column display: colour (2) or monochrome (3).
  uint16_t word = 0x0041;
  // Bits 4-5 are clear in 0x0041, so the result is 0x0061 for colour and 0x0071 for monochrome.
  word |= uint16_t((detail::machineMonochrome() ? 3 : 2) << 4);
  return word;
}

void setVideoMode(int mode) {
  // Any mode other than 7 is stored as 2.
  g_mode = (mode == 7) ? 7 : 2;
  blank(0, 0, kScreenColumns - 1, kScreenRows - 1, 0x07);
  g_cursorColumn = g_cursorRow = 0;
  g_cursorShape = g_mode == 7 ? 0x0C0D : 0x0607;
}

int videoMode() { return g_mode; }
bool monochromeMode() { return g_mode == 7; }

void setCursorPosition(int column, int row) {
  g_cursorColumn = std::clamp(column, 0, kScreenColumns - 1);
  g_cursorRow = std::clamp(row, 0, kScreenRows - 1);
}

void getCursorPosition(int& column, int& row) {
  column = g_cursorColumn;
  row = g_cursorRow;
}

void setCursorShape(uint16_t startEnd) { g_cursorShape = startEnd; }
uint16_t cursorShape() { return g_cursorShape; }

void readCharAttr(uint8_t& character, uint8_t& attribute) {
  const uint8_t* cell = cellAt(g_cursorColumn, g_cursorRow);
  character = cell[0];
  attribute = cell[1];
}

void writeCharAttr(uint8_t character, uint8_t attribute, int count) {
  int offset = g_cursorRow * kScreenColumns + g_cursorColumn;
  // The offset counts cells and runs on into the next row; the second test stops a large count at
  // the last cell. A count of 0 or less writes nothing.
  for (int i = 0; i < count && offset < kScreenColumns * kScreenRows; ++i, ++offset) {
    g_video[offset * 2] = character;
    g_video[offset * 2 + 1] = attribute;
  }
}

void scrollUp(int lines, uint8_t blankAttr, int left, int top, int right, int bottom) {
  if (!clipRect(left, top, right, bottom)) return;
  int height = bottom - top + 1;
  int width = (right - left + 1) * 2;
  // Past this test lines is at least 1 and less than height, so the copy and the fill below both
  // stay inside the rectangle.
  if (lines <= 0 || lines >= height) {
    blank(left, top, right, bottom, blankAttr);
    return;
  }
  // Goes from the top down so that each row is read before it is overwritten.
  for (int r = top; r + lines <= bottom; ++r) std::memmove(cellAt(left, r), cellAt(left, r + lines), width);
  blank(left, bottom - lines + 1, right, bottom, blankAttr);
}

void scrollDown(int lines, uint8_t blankAttr, int left, int top, int right, int bottom) {
  if (!clipRect(left, top, right, bottom)) return;
  int height = bottom - top + 1;
  int width = (right - left + 1) * 2;
  if (lines <= 0 || lines >= height) {
    blank(left, top, right, bottom, blankAttr);
    return;
  }
  for (int r = bottom; r - lines >= top; --r) std::memmove(cellAt(left, r), cellAt(left, r - lines), width);
  blank(left, top, right, top + lines - 1, blankAttr);
}

}  // namespace pc
