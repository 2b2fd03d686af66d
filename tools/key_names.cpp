// Key names of menu sources; extended keys are 128 + their scan code.
#include "key_names.h"

#include "tool_io.h"

namespace authoring {

namespace {

struct NamedKey {
  const char* name;
  uint8_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"F1", 187},    {"F2", 188},  {"F3", 189},   {"F4", 190},   {"F5", 191},   {"F6", 192},   {"F7", 193},
    {"F8", 194},    {"F9", 195},  {"F10", 196},  {"Home", 199}, {"Up", 200},   {"PgUp", 201}, {"Left", 203},
    {"Right", 205}, {"End", 207}, {"Down", 208}, {"PgDn", 209}, {"Enter", 13}, {"Esc", 27},   {"Space", 32},
};

}  // namespace

bool keyCodeOf(std::string_view name, uint8_t& code) {
  for (const NamedKey& k : kNamedKeys) {
    if (name == k.name) {
      code = k.code;
      return true;
    }
  }
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && name[5] >= 'A' && name[5] <= 'Z') {
    code = uint8_t(name[5] - 'A' + 1);
    return true;
  }
  if (name.size() == 1 && name[0] > 32 && name[0] < 127) {
    code = uint8_t(name[0]);
    return true;
  }
  long v;
  if (name.size() > 1 && name[0] == '#' && parseInt(name.substr(1), v) && v >= 0 && v <= 255) {
    code = uint8_t(v);
    return true;
  }
  return false;
}

std::string keyNameOf(uint8_t code) {
  for (const NamedKey& k : kNamedKeys)
    if (k.code == code) return k.name;
  if (code >= 1 && code <= 26) return std::string("Ctrl-") + char('A' + code - 1);
  if (code > 32 && code < 127 && code != '#') return std::string(1, char(code));
  return "#" + std::to_string(code);
}

}  // namespace authoring
