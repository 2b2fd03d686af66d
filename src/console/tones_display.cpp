// Tones through the speaker and the display set-up.
#include "console/tones_display.h"

#include "platform/clock.h"
#include "platform/console_text.h"
#include "platform/video.h"

namespace console {

uint8_t monochrome = 0;
uint16_t cursorNormal = 0x0607;
uint16_t cursorBlock = 0x0007;
uint16_t cursorHidden = 0x0F00;

namespace {

struct TonePattern {
  int code;
  int hz;
  int ms;       // 0: switched off at once, a click
  int repeats;  // periods in a row, without a pause
};

constexpr TonePattern kTones[] = {
    {kToneClick, 20, 0, 1},        {kToneRefusal, 500, 50, 1},   {kToneWriteFailed, 2500, 100, 1},
    {kToneCloseFailed, 3000, 30, 10}, {kToneIntroEnd, 5000, 50, 1},
};

}  // namespace

void playTone(int code) {
  for (const TonePattern& tone : kTones) {
    if (tone.code != code) continue;
    for (int i = 0; i < tone.repeats; ++i) {
      pc::speakerOn(tone.hz);
      if (tone.ms > 0) pc::delayMs(tone.ms);
      pc::speakerOff();
    }
    return;
  }
}

void initDisplay() {
  int mode = (pc::equipmentWord() >> 4) & 3;
  if (mode == 3) {
    monochrome = 1;
    pc::console::textMode(7);
    cursorNormal = 0x0C0D;
    cursorBlock = 0x000D;
    cursorHidden = 0x0E00;
  } else {
    // 0 (an adapter with its own BIOS), 1 and 2 are all colour.
    monochrome = 0;
    pc::console::textMode(2);
    cursorNormal = 0x0607;
    cursorBlock = 0x0007;
    cursorHidden = 0x0F00;
  }
}

void setCursorShape(uint16_t shape) { pc::setCursorShape(shape); }

}  // namespace console
