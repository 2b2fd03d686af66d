// Coded tones and the display adapter's set-up: text mode and cursor shapes.
#pragma once
#include <cstdint>

namespace console {

// 1 on a monochrome adapter, 0 on colour; 0 until initDisplay has run.
extern uint8_t monochrome;

// Cursor shapes for the video BIOS (high byte first scan line, low byte last).
extern uint16_t cursorNormal;
extern uint16_t cursorBlock;
extern uint16_t cursorHidden;

// Tone codes.
inline constexpr int kToneClick = 21;
inline constexpr int kToneRefusal = 501;
inline constexpr int kToneWriteFailed = 2500;
inline constexpr int kToneCloseFailed = 3001;
inline constexpr int kToneIntroEnd = 5001;

// Sounds the pattern of the code and returns when it has ended. Unknown
// codes sound nothing.
void playTone(int code);

// Detects the adapter from the equipment word, sets the text mode,
// monochrome and the three cursor shapes.
void initDisplay();

// Sets the hardware cursor shape.
void setCursorShape(uint16_t shape);

}  // namespace console
