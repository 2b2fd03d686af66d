/*
 * Turns records of eight codes into 16 bytes and back, low byte first, so that a file built from a
 * code list by encodeQuestionFile can be read again record by record through MemoryRecordSource.
 */
#include "formats/question_file.h"

namespace formats {

CodeRecord decodeCodeRecord(const uint8_t* bytes) {
  CodeRecord record{};
  for (int i = 0; i < kCodesPerRecord; ++i) {
    record[i] = uint16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return record;
}

void encodeCodeRecord(const CodeRecord& record, uint8_t* bytes) {
  for (int i = 0; i < kCodesPerRecord; ++i) {
    bytes[2 * i] = uint8_t(record[i] & 0xFF);
    bytes[2 * i + 1] = uint8_t(record[i] >> 8);
  }
}

MemoryRecordSource::MemoryRecordSource(const uint8_t* bytes, size_t size, int firstRecord)
    : bytes_(bytes), size_(size), next_(firstRecord < 0 ? -1 : firstRecord) {}

RecordRead MemoryRecordSource::readNextRecord(CodeRecord& record) {
  if (next_ < 0) return RecordRead::failed;
  size_t offset = size_t(next_) * kQuestionFileRecordSize;
  // The first test keeps the unsigned subtraction from wrapping. With 40 bytes, record 2 starts at
  // 32 and has 8 left, so it reads as endOfFile.
  if (offset >= size_ || size_ - offset < size_t(kQuestionFileRecordSize)) return RecordRead::endOfFile;
  record = decodeCodeRecord(bytes_ + offset);
  ++next_;
  ++recordsRead_;
  return RecordRead::ok;
}

std::vector<uint8_t> encodeQuestionFile(const std::vector<uint16_t>& codes, uint16_t filler) {
  // Rounds up: 9 codes need 2 records, the second holding one code and seven fillers; no codes
  // give an empty file.
  size_t records = (codes.size() + kCodesPerRecord - 1) / kCodesPerRecord;
  std::vector<uint8_t> bytes(records * kQuestionFileRecordSize);
  for (size_t r = 0; r < records; ++r) {
    CodeRecord record;
    record.fill(filler);
    for (int i = 0; i < kCodesPerRecord && r * kCodesPerRecord + i < codes.size(); ++i) {
      record[i] = codes[r * kCodesPerRecord + i];
    }
    encodeCodeRecord(record, bytes.data() + r * kQuestionFileRecordSize);
  }
  return bytes;
}

}  // namespace formats
