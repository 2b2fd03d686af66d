// Attribute bytes to terminal styles.
#include "terminal_style.h"

namespace pc::terminal {

// Splits a PC attribute byte into foreground, background and blink bit, then turns them into
// colours and flags by what the terminal can do. Nothing is kept between calls.
int terminalColour(int pcColour) {
  // The two numberings swap the red and blue bits: 1 becomes 4, 3 becomes 6, and 5 stays 5.
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pcColour & 7];
}

CellStyle styleFor(uint8_t attribute, const TerminalCaps& caps) {
  CellStyle style;
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  const bool blinkBit = attribute & 0x80;
  if (caps.monochrome) {
    style.foreground = -1;
    style.background = -1;
    style.bold = fg & 0x08;
    style.blink = blinkBit && caps.canBlink;
    if (!caps.canBlink && blinkBit) style.bold = true;
    // The intensity bit is masked off, so 78h is reverse as well, and bold.
    if ((fg & 7) == 0 && bg == 0) {
      style.invisible = true;
    } else if (bg == 7 && (fg & 7) == 0) {
      style.reverse = true;
    } else if ((fg & 7) == 1 && bg == 0) {
      style.underline = true;
    }
    return style;
  }
  style.background = terminalColour(bg);
  if (caps.colours >= 16) {
    // Attribute 1Eh gives foreground 3 + 8 = 11 on background 4.
    style.foreground = terminalColour(fg & 7) + ((fg & 8) ? 8 : 0);
  } else {
    style.foreground = terminalColour(fg & 7);
    style.bold = fg & 8;
  }
  if (blinkBit) {
    if (caps.canBlink) {
      style.blink = true;
    } else {
      style.bold = true;
    }
  }
  return style;
}

}  // namespace pc::terminal
