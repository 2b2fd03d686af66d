// The PC text screen: 80 x 25 video memory and the video BIOS services.
#pragma once
#include <cstdint>

namespace pc {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kVideoBytes = kScreenColumns * kScreenRows * 2;

// Video memory of page 0: the cell at column c, row r (0-based) holds its
// character byte at ((r * 80) + c) * 2 and its attribute byte right after.
// Reads and writes go straight to this buffer; the backend shows it on the
// display each time the program is about to wait.
uint8_t* videoMemory();

// The BIOS equipment word (interrupt 11h). Bits 4-5 give the start-up video
// mode: 2 for 80-column colour, 3 for monochrome.
uint16_t equipmentWord();

// Video BIOS (interrupt 10h). Columns and rows are 0-based, as the BIOS counts.
void setVideoMode(int mode);  // 2: 80x25 colour text, 7: 80x25 monochrome; clears
int videoMode();
bool monochromeMode();  // the current mode is 7

void setCursorPosition(int column, int row);  // clamped to the screen
void getCursorPosition(int& column, int& row);
// Cursor shape as the BIOS takes it in CX: high byte first scan line, low byte
// last. A first line with bit 5 set or beyond the cell's lines hides it.
void setCursorShape(uint16_t startEnd);
uint16_t cursorShape();

// Character and attribute at the cursor (function 08h).
void readCharAttr(uint8_t& character, uint8_t& attribute);
// Writes the character with the attribute count times from the cursor on,
// continuing on the next rows; the cursor does not move (function 09h).
void writeCharAttr(uint8_t character, uint8_t attribute, int count);
// Scrolls the rectangle (0-based, inclusive) up or down by lines rows, filling
// with blanks of blankAttr; lines 0 (or more than the height) clears it.
void scrollUp(int lines, uint8_t blankAttr, int left, int top, int right, int bottom);
void scrollDown(int lines, uint8_t blankAttr, int left, int top, int right, int bottom);

}  // namespace pc
