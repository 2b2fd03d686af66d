// The console text layer on video memory: a region, an attribute, and text
// written at the hardware cursor with wrapping and scrolling.
#include "console_text.h"

#include "backend.h"
#include "video.h"

namespace pc::console {
namespace {

// Region in 0-based screen coordinates, inclusive.
int g_left = 0, g_top = 0, g_right = kScreenColumns - 1, g_bottom = kScreenRows - 1;
uint8_t g_attr = 0x07;

void cursor(int& column, int& row) { getCursorPosition(column, row); }

// Keeps the cursor inside the region, as the console does after any move.
void clampIntoRegion(int& column, int& row) {
  if (column < g_left) column = g_left;
  if (column > g_right) column = g_right;
  if (row < g_top) row = g_top;
  if (row > g_bottom) row = g_bottom;
}

// On the bottom row the row number stays as it is and the region's contents move up instead, the
// new blank row taking the current attribute.
void lineFeed(int& row) {
  if (row < g_bottom) {
    ++row;
  } else {
    scrollUp(1, g_attr, g_left, g_top, g_right, g_bottom);
  }
}

}  // namespace

void setRegion(int left, int top, int right, int bottom) {
  // A rejected rectangle leaves both the old region and the cursor as they were.
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right || top > bottom) return;
  g_left = left - 1;
  g_top = top - 1;
  g_right = right - 1;
  g_bottom = bottom - 1;
  setCursorPosition(g_left, g_top);
}

void getRegion(int& left, int& top, int& right, int& bottom) {
  left = g_left + 1;
  top = g_top + 1;
  right = g_right + 1;
  bottom = g_bottom + 1;
}

void setTextAttr(uint8_t attribute) { g_attr = attribute; }
uint8_t textAttr() { return g_attr; }

// Bits 4-6 hold the background and are kept; bit 7 (blink) and bits 0-3 come from colour. On 0x17,
// colour 14 gives 0x1E and 128 + 4 gives 0x94.
void setForeground(int colour) { g_attr = uint8_t((g_attr & 0x70) | (colour & 0x8F)); }
// Blink and foreground survive: background 1 on 0x07 gives 0x17. Only the low three bits of colour
// count.
void setBackground(int colour) { g_attr = uint8_t((g_attr & 0x8F) | ((colour & 0x07) << 4)); }

void writeChar(uint8_t character) {
  int column, row;
  cursor(column, row);
  // The cursor is shared with the whole screen and may stand outside the region, so it is pulled
  // in before anything is written.
  clampIntoRegion(column, row);
  switch (character) {
    case 13:
      column = g_left;
      break;
    case 10:
      lineFeed(row);
      break;
    case 8:
      if (column > g_left) --column;
      break;
    case 7:
      backend().bell();
      break;
    default: {
      // A cell is two bytes, character then attribute, with the rows stored one after another.
      uint8_t* cell = videoMemory() + (row * kScreenColumns + column) * 2;
      cell[0] = character;
      cell[1] = g_attr;
      if (column < g_right) {
        ++column;
      } else {
        // The wrap happens at once, not at the next character, so filling the region's bottom
        // right cell already scrolls it.
        column = g_left;
        lineFeed(row);
      }
    }
  }
  setCursorPosition(column, row);
}

void writeText(std::string_view text) {
  for (char ch : text) writeChar(uint8_t(ch));
}

void gotoXY(int column, int row) {
  int c = g_left + column - 1;
  int r = g_top + row - 1;
  if (column < 1 || row < 1 || c > g_right || r > g_bottom) return;
  setCursorPosition(c, r);
}

int whereX() {
  int column, row;
  cursor(column, row);
  return column - g_left + 1;
}

int whereY() {
  int column, row;
  cursor(column, row);
  return row - g_top + 1;
}

void clearRegion() {
  // A count of 0 blanks the whole rectangle, as in the BIOS scroll call.
  scrollUp(0, g_attr, g_left, g_top, g_right, g_bottom);
  setCursorPosition(g_left, g_top);
}

void clearEol() {
  int column, row;
  cursor(column, row);
  clampIntoRegion(column, row);
  // The rectangle is one row high, from the cursor to the right edge; the cursor itself is not
  // moved.
  scrollUp(0, g_attr, column, row, g_right, row);
}

void textMode(int mode) {
  setVideoMode(mode);
  g_left = g_top = 0;
  g_right = kScreenColumns - 1;
  g_bottom = kScreenRows - 1;
  g_attr = 0x07;
}

}  // namespace pc::console
