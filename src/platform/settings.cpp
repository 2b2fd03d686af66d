// Environment settings of the PC layer.
#include "settings.h"

#include <cstdlib>
#include <cstring>

namespace pc::settings {
namespace {

// Reads the PC layer's settings from the environment at each call, keeping no copy. An unset
// variable and an empty one look the same to callers: both give an empty string.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Display display() {
  std::string value = env("EXAMORA_DISPLAY");
  if (value == "mono" || value == "monochrome") return Display::kMono;
  if (value == "colour" || value == "color") return Display::kColour;
  return Display::kAuto;
}

// Only the exact word "off" silences; unset means on.
bool soundOn() { return env("EXAMORA_SOUND") != "off"; }

std::string printer() { return env("EXAMORA_PRINTER"); }

std::string driveDirectory(char letter) {
  if (letter == 'A' || letter == 'a') return env("EXAMORA_DRIVE_A");
  if (letter == 'B' || letter == 'b') return env("EXAMORA_DRIVE_B");
  return "";
}

}  // namespace pc::settings
