// How a PC attribute byte is shown on a terminal: pure rules, so they can be
// checked without a terminal.
#pragma once
#include <cstdint>

namespace pc::terminal {

struct CellStyle {
  int foreground = 7;  // terminal colour number (ncurses order), -1 for none
  int background = 0;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool invisible = false;
};

struct TerminalCaps {
  bool monochrome = false;  // the monochrome adapter's rules, no colours
  int colours = 8;          // colours the terminal has (8, 16, 256...)
  bool canBlink = true;
};

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, grey) to the
// terminal's colour number (black, red, green, yellow, blue, magenta, cyan, white).
int terminalColour(int pcColour);

// The style of an attribute byte. In colour: 16 foregrounds (bright ones as
// colours 8-15, or bold on an 8-colour terminal), 8 backgrounds, the blink
// bit as blink, or as bold where the terminal cannot blink. Monochrome:
// foreground 1 on black underlined, the intensity bit bold, 70h reverse,
// foreground and background both black invisible, the blink bit blink.
CellStyle styleFor(uint8_t attribute, const TerminalCaps& caps);

}  // namespace pc::terminal
