// A small program on the PC layer for the real-terminal tests: it fills
// video memory with every character and attribute, then shows the bytes of
// each key it reads until 'q'.
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/exit_chain.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace {

void put(int column, int row, uint8_t ch, uint8_t attr) {
  uint8_t* cell = pc::videoMemory() + (row * pc::kScreenColumns + column) * 2;
  cell[0] = ch;
  cell[1] = attr;
}

void text(int column, int row, const std::string& s, uint8_t attr) {
  for (size_t i = 0; i < s.size() && column + int(i) < pc::kScreenColumns; ++i) put(column + int(i), row, s[i], attr);
}

}  // namespace

int main() {
  pc::startBackend();
  pc::setVideoMode(pc::equipmentWord() >> 4 == 3 ? 7 : 2);
  for (int code = 0; code < 256; ++code) put(code % 80, code / 80, uint8_t(code), 0x07);
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < 16; ++fg) put(fg * 2, 5 + bg, 'X', uint8_t(bg << 4 | fg));
  put(0, 14, 'B', 0x87);
  text(0, 16, "probe ready", 0x07);
  pc::setCursorPosition(10, 20);
  pc::setCursorShape(0x0607);
  std::string keys;
  for (;;) {
    uint8_t byte = pc::readConsoleChar();
    if (byte == 'q') break;
    keys += std::to_string(byte) + " ";
    text(0, 18, "keys: " + keys + "   ", 0x07);
    if (byte == 'h') pc::setCursorShape(0x0F00);
  }
  pc::stdoutWrite("probe done\n");
  pc::halt(0);
}
