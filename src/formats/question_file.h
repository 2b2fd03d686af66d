// The question file of a set (<section>.QS): 16-byte records of eight 16-bit
// little-endian codes. A question's codes start at code 1 of its textRecord
// and run on through the following records; nothing marks where it ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

inline constexpr int kQuestionFileRecordSize = 16;
inline constexpr int kCodesPerRecord = 8;
// textRecord is a signed 16-bit field, so every question starts below this.
inline constexpr int kMaxTextRecord = 32767;

using CodeRecord = std::array<uint16_t, kCodesPerRecord>;

// Byte-exact conversions of one record.
CodeRecord decodeCodeRecord(const uint8_t* bytes);
void encodeCodeRecord(const CodeRecord& record, uint8_t* bytes);

// What a record source reports for one read.
enum class RecordRead {
  ok,         // the record was read
  endOfFile,  // there is no further record
  failed,     // the medium failed; the source keeps its own error code
};

// Where the decoder takes its records from. The caller positions the source at
// the question's textRecord; each call then yields the record after the one
// yielded last. The program reads its open .QS file, the tools read memory.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  virtual RecordRead readNextRecord(CodeRecord& record) = 0;
};

// A question file held in memory, read from a given record on. Records past
// the end (also a trailing part record) read as endOfFile.
class MemoryRecordSource : public RecordSource {
 public:
  // bytes must outlive the source.
  MemoryRecordSource(const uint8_t* bytes, size_t size, int firstRecord);
  RecordRead readNextRecord(CodeRecord& record) override;
  // The records yielded so far.
  int recordsRead() const { return recordsRead_; }
  // The record the next call would yield.
  int nextRecord() const { return next_; }

 private:
  const uint8_t* bytes_;
  size_t size_;
  int next_;
  int recordsRead_ = 0;
};

// The bytes of a question file from its codes, the last record filled up with
// the given code.
std::vector<uint8_t> encodeQuestionFile(const std::vector<uint16_t>& codes, uint16_t filler);

}  // namespace formats
