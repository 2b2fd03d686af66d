// Key names and their DOS bytes.
#include "key_names.h"

#include <cctype>
#include <charconv>

#include "keyboard.h"

namespace pc {
namespace {

// Turns a key's name into the bytes the program would read for it: 0 and a scan code for an
// extended key, a single byte for the others. The name is compared with the fixed table first,
// then tried as "Ctrl-" with one letter, then as "Alt-" with a decimal number. Table names must
// match exactly, including case.
struct NamedKey {
  const char* name;
  bool extended;
  uint8_t code;  // scan code when extended, else the character
};

constexpr NamedKey kNamedKeys[] = {
    {"F1", true, scan::kF1},     {"F2", true, scan::kF2},       {"F3", true, scan::kF3},
    {"F4", true, scan::kF4},     {"F5", true, scan::kF5},       {"F6", true, scan::kF6},
    {"F7", true, scan::kF7},     {"F8", true, scan::kF8},       {"F9", true, scan::kF9},
    {"F10", true, scan::kF10},   {"F11", true, scan::kF11},     {"F12", true, scan::kF12},
    {"Home", true, scan::kHome}, {"Up", true, scan::kUp},       {"PgUp", true, scan::kPgUp},
    {"Left", true, scan::kLeft}, {"Right", true, scan::kRight}, {"End", true, scan::kEnd},
    {"Down", true, scan::kDown}, {"PgDn", true, scan::kPgDn},   {"Ins", true, scan::kInsert},
    {"Del", true, scan::kDelete}, {"Enter", false, 13},         {"Esc", false, 27},
    {"Tab", false, 9},           {"Bksp", false, 8},            {"Space", false, 32},
};

}  // namespace

std::vector<uint8_t> keyBytesForName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (name == key.name) {
      if (key.extended) return {0, key.code};
      return {key.code};
    }
  }
  // The letter may be in either case; R gives 82 - 65 + 1 = 18.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && std::isalpha(static_cast<unsigned char>(name[5])))
    return {uint8_t(std::toupper(static_cast<unsigned char>(name[5])) - 'A' + 1)};
  if (name.size() > 4 && name.substr(0, 4) == "Alt-") {
    int value = -1;
    auto [ptr, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), value);
    // The number must fill the rest of the name and fit a byte: "Alt-187" gives 187, while
    // "Alt-256" and "Alt-1x" count as unknown.
    if (ec == std::errc() && ptr == name.data() + name.size() && value >= 0 && value <= 255)
      return {uint8_t(value)};
  }
  return {};
}

}  // namespace pc
