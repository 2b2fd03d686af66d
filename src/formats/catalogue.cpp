// Byte-exact conversions of HEADER records.
#include "formats/catalogue.h"

#include <algorithm>

namespace formats {

namespace {

// Each string field takes one length byte plus its capacity, which fixes the offsets: 0 + 1 + 60 =
// 61, 61 + 1 + 20 = 82, 82 + 1 + 20 = 103. Changing a capacity means moving each later offset.
constexpr int kTitleAt = 0, kTitleCapacity = 60;
constexpr int kSectionAt = 61, kSectionCapacity = 20;
constexpr int kDictNameAt = 82, kDictNameCapacity = 20;
constexpr int kDictCountAt = 103;
constexpr int kQuestionCountAt = 105;
static_assert(kQuestionCountAt + 2 == kCatalogueRecordSize);

// Writes just the length byte and the characters kept. The tail of the field stays zero because
// encodeCatalogueEntry starts from a zeroed array.
void putString(uint8_t* field, int capacity, const std::string& s) {
  int n = std::min<int>(int(s.size()), capacity);
  field[0] = uint8_t(n);
  std::copy(s.begin(), s.begin() + n, field + 1);
}

std::string getString(const uint8_t* field, int capacity) {
  int n = std::min<int>(field[0], capacity);
  return std::string(reinterpret_cast<const char*>(field + 1), size_t(n));
}

// Going through uint16_t keeps negative counts intact: -2 becomes 0xFFFE, is stored as FE FF, and
// get16 turns it back into -2.
void put16(uint8_t* p, int16_t v) {
  p[0] = uint8_t(uint16_t(v) & 0xFF);
  p[1] = uint8_t(uint16_t(v) >> 8);
}

int16_t get16(const uint8_t* p) { return int16_t(uint16_t(p[0] | (p[1] << 8))); }

}  // namespace

std::array<uint8_t, kCatalogueRecordSize> encodeCatalogueEntry(const CatalogueEntry& entry) {
  std::array<uint8_t, kCatalogueRecordSize> out{};
  putString(&out[kTitleAt], kTitleCapacity, entry.setTitle);
  putString(&out[kSectionAt], kSectionCapacity, entry.sectionCode);
  putString(&out[kDictNameAt], kDictNameCapacity, entry.dictFileName);
  put16(&out[kDictCountAt], entry.dictEntryCount);
  put16(&out[kQuestionCountAt], entry.questionCount);
  return out;
}

// The record must have all 107 bytes readable, since no size is passed in.
CatalogueEntry decodeCatalogueEntry(const uint8_t* record) {
  CatalogueEntry e;
  e.setTitle = getString(record + kTitleAt, kTitleCapacity);
  e.sectionCode = getString(record + kSectionAt, kSectionCapacity);
  e.dictFileName = getString(record + kDictNameAt, kDictNameCapacity);
  e.dictEntryCount = get16(record + kDictCountAt);
  e.questionCount = get16(record + kQuestionCountAt);
  return e;
}

}  // namespace formats
