// The introduction screen from Intro.txt.
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/startup.h"
#include "platform/dos_files.h"
#include "winlib/winlib.h"

namespace control {
namespace {

constexpr int kMaxIntroLine = 80;
constexpr char kEndOfText = 26;  // Ctrl-Z ends a DOS text file

// The lines of the text, each cut to its first 80 characters; CR LF or LF
// ends a line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kEndOfText) break;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
      pending = false;
      continue;
    }
    if (static_cast<int>(line.size()) < kMaxIntroLine) line += c;
    pending = true;
  }
  if (pending) lines.push_back(line);
  return lines;
}

}  // namespace

void showIntroduction() {
  pc::dos::RecordFile file;
  if (file.openRead("Intro.txt", 1) != pc::dos::kOk) return;
  std::string text;
  char chunk[4096];
  int done = 0;
  while (file.read(chunk, sizeof chunk, &done) == pc::dos::kOk && done > 0) text.append(chunk, done);
  file.close();

  winlib::WindowId intro = -1;
  winlib::new_window(80, 25, 1, 1, 0, 0, 7, 0, 0, intro);
  winlib::write_footer("@F15@S1 Press any key to begin the program");
  winlib::set_foreground(15);
  for (const std::string& line : splitLines(text)) winlib::writeln_at(winlib::kCentred, 0, line);
  console::readKey();
  console::playTone(console::kToneIntroEnd);
  winlib::select_window(console::messageWindow);
  winlib::discard_window(intro);
}

}  // namespace control
