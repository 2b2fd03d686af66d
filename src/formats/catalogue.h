// The question set catalogue HEADER: 107-byte records, at most four read.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace formats {

inline constexpr int kCatalogueRecordSize = 107;
inline constexpr int kMaxCatalogueEntries = 4;

struct CatalogueEntry {
  std::string setTitle;      // at most 60 characters
  std::string sectionCode;   // at most 20; "AUD", "BLW", "THY" or "PRC"
  std::string dictFileName;  // at most 20: base name of the .DIK file
  int16_t dictEntryCount = 0;
  int16_t questionCount = 0;
};

// Byte-exact conversions. encode cuts strings to their capacity (a writer
// checks lengths first); decode takes a length byte beyond the capacity as
// the capacity and never reads past the record.
std::array<uint8_t, kCatalogueRecordSize> encodeCatalogueEntry(const CatalogueEntry& entry);
CatalogueEntry decodeCatalogueEntry(const uint8_t* record);

}  // namespace formats
