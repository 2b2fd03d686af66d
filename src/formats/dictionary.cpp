/*
 * Sizes and serialises a phrase dictionary: dictBlocks fixes the buffer length, and
 * encodeDictionary fills it from the front.
 */
#include "formats/dictionary.h"

namespace formats {

int dictBlocks(int entryCount) {
  if (entryCount < 0) entryCount = 0;
  // A full last block still gains another: 128 entries take 384 bytes, exactly 3 blocks, and give
  // 4.
  return kDictEntrySize * entryCount / kDictBlockSize + 1;
}

std::vector<uint8_t> encodeDictionary(const std::vector<DictEntry>& entries) {
  std::vector<uint8_t> bytes(size_t(dictBlocks(int(entries.size()))) * kDictBlockSize, 0);
  for (size_t k = 0; k < entries.size(); ++k) {
    bytes[3 * k] = uint8_t(entries[k].prefix & 0xFF);
    bytes[3 * k + 1] = uint8_t(entries[k].prefix >> 8);
    bytes[3 * k + 2] = entries[k].character;
  }
  return bytes;
}

}  // namespace formats
