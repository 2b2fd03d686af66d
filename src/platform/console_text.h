// The console text layer: text written at the cursor inside a region of the
// screen, with wrapping and scrolling, in a current text attribute. The window
// library keeps the region equal to the current window's interior.
#pragma once
#include <cstdint>
#include <string_view>

namespace pc::console {

// Sets the region (1-based screen columns and rows, inclusive) and moves the
// cursor to its top-left corner. A rectangle that does not fit is ignored.
void setRegion(int left, int top, int right, int bottom);
void getRegion(int& left, int& top, int& right, int& bottom);

// The text attribute used for written characters and cleared blanks.
void setTextAttr(uint8_t attribute);
uint8_t textAttr();
// Foreground 0-15, plus 128 for blink (standout); background 0-7.
void setForeground(int colour);
void setBackground(int colour);

// Writes one character at the cursor and moves right; after the region's last
// column writing goes on at the next row, after its last row the region
// scrolls up. 13 returns to the first column, 10 goes down a row (scrolling at
// the bottom), 8 steps back a column within the row, 7 sounds the bell.
void writeChar(uint8_t character);
void writeText(std::string_view text);

// Cursor inside the region, 1-based; positions outside it are ignored.
void gotoXY(int column, int row);
int whereX();
int whereY();

// Clears the region (cursor to its top-left) or the rest of the cursor's row
// inside the region.
void clearRegion();
void clearEol();

// Selects a text mode (2 colour, 7 monochrome): the region becomes the whole
// screen and the attribute light grey on black.
void textMode(int mode);

}  // namespace pc::console
