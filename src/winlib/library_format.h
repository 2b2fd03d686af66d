// The two files of a window library. name.win: 20-byte records, record 0 the
// header (entry count n, signed 16-bit, at offset 2), records 1..n the index
// entries, which form an implicit binary search tree (children of p are 2p
// and 2p + 1). name.wlb: 16-byte records holding the window images.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace winlib {

inline constexpr int kIndexRecordSize = 20;
inline constexpr int kImageRecordSize = 16;
inline constexpr int kMaxWindowName = 12;

struct IndexEntry {
  std::string name;    // 0-12 bytes, lower case
  int16_t start = 0;   // first .wlb record of the image
  uint16_t size = 0;   // bytes the window occupies in memory
  int16_t count = 0;   // .wlb records to read
  uint8_t packed = 0;  // 1: one character byte per cell
};

// The entry count of a header record.
int16_t decode_index_count(const uint8_t* record);
// An entry record; a length byte above 12 counts as 12.
IndexEntry decode_index_entry(const uint8_t* record);

// Orders names as strings of unsigned bytes, a prefix before the longer name:
// negative, 0 or positive.
int compare_names(std::string_view a, std::string_view b);

}  // namespace winlib
