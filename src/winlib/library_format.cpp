/*
 * Decodes index records byte by byte, low byte first, so neither alignment nor the machine's byte
 * order matters, and supplies the name order that the tree search follows.
 */
#include "winlib/library_format.h"

#include "winlib/min_max.h"

namespace winlib {
namespace {

int16_t read16(const uint8_t* p) { return int16_t(p[0] | (p[1] << 8)); }

}  // namespace

int16_t decode_index_count(const uint8_t* record) { return read16(record + 2); }

IndexEntry decode_index_entry(const uint8_t* record) {
  IndexEntry entry;
  int length = min_int(record[0], kMaxWindowName);
  entry.name.assign(reinterpret_cast<const char*>(record + 1), size_t(length));
  entry.start = read16(record + 13);
  // read16 is signed; the cast brings sizes above 32767 back, so 36864 does not stay -28672.
  entry.size = uint16_t(read16(record + 15));
  entry.count = read16(record + 17);
  entry.packed = record[19];
  return entry;
}

int compare_names(std::string_view a, std::string_view b) {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    int x = uint8_t(a[i]), y = uint8_t(b[i]);
    if (x != y) return x - y;
  }
  return int(a.size()) - int(b.size());
}

}  // namespace winlib
