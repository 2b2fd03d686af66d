// The phrase dictionary of a set (<name>.DIK): 3-byte entries, entry k at byte
// 3 * k: a 16-bit little-endian prefix code (0 = none) and one character. The
// text of a code is its prefix's text followed by its character.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

inline constexpr int kDictEntrySize = 3;
inline constexpr int kDictBlockSize = 128;
// Entry offsets are code * 3 in 16-bit arithmetic.
inline constexpr int kMaxDictEntries = 21845;
// A code and all its prefixes.
inline constexpr int kMaxChainLength = 256;

struct DictEntry {
  uint16_t prefix = 0;
  uint8_t character = 0;
};

// The number of 128-byte blocks the program reads: floor(3N / 128) + 1.
int dictBlocks(int entryCount);

// Entry k of a dictionary buffer; the caller checks k against the count.
inline DictEntry dictEntryAt(const uint8_t* buffer, int k) {
  const uint8_t* p = buffer + size_t(k) * kDictEntrySize;
  return DictEntry{uint16_t(p[0] | (p[1] << 8)), p[2]};
}

// The whole file: the entries, then zero filler up to dictBlocks * 128 bytes.
std::vector<uint8_t> encodeDictionary(const std::vector<DictEntry>& entries);

}  // namespace formats
