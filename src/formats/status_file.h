// The status file of a question set (<section>.SST): the question table and
// the persistent run state, one record of 12,411 bytes, little-endian.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace formats {

inline constexpr int kMaxQuestions = 510;
inline constexpr int kQuestionRecordSize = 24;
inline constexpr int kQuestionTableSize = kMaxQuestions * kQuestionRecordSize;  // 12,240
inline constexpr int kStatusFileSize = 12411;

// Hours, minutes, seconds and hundredths; all zero means no time.
struct TimeRecord {
  int16_t hours = 0;
  int16_t minutes = 0;
  int16_t seconds = 0;
  int16_t hundredths = 0;
};

// A set of the numbers 0..255: number e is bit (e mod 8) of byte (e div 8).
struct BitSet {
  std::array<uint8_t, 32> bytes{};
  bool has(int e) const { return e >= 0 && e < 256 && (bytes[e / 8] >> (e % 8)) & 1; }
  void add(int e) { if (e >= 0 && e < 256) bytes[e / 8] |= uint8_t(1u << (e % 8)); }
  void remove(int e) { if (e >= 0 && e < 256) bytes[e / 8] &= uint8_t(~(1u << (e % 8))); }
  bool operator==(const BitSet&) const = default;
};

// One question of the table: 24 bytes on disk, in this order.
struct QuestionRecord {
  uint8_t module = 0;     // 1..44
  uint8_t area = 0;       // 1..182, numbered across all sections
  uint8_t subtopic = 0;   // 0 none, else rows after the area's heading
  char key = 'A';         // correct letter 'A'..'D'
  uint8_t correct = 0;    // 1 when answer equals key
  uint8_t examTaken = 0;  // 1 when taken in EXAM mode
  TimeRecord timeSpent;
  char answer = 'E';      // 'A'..'D'; 'E' not answered
  int16_t number = 0;
  int16_t originalNumber = 0;
  int16_t textRecord = 0;  // first 16-byte record of the text in the .QS file
  std::array<uint8_t, 2> reserved{};  // kept as loaded
  char mark = ' ';         // 32..126; ' ' no mark
};

// The whole status record.
struct StatusFile {
  std::array<QuestionRecord, kMaxQuestions> questions{};  // positions 1..510 at [0..509]
  uint8_t examMode = 0;       // 0 STUDY/REVIEW, 1 EXAM
  TimeRecord examDuration;
  uint8_t shuffled = 0;
  uint8_t aicpaView = 0;      // 0 Module view, 1 AICPA view
  BitSet moduleIncluded;
  std::array<BitSet, 4> sectionAreaIncluded;  // AUD, BLW, THY, PRC
};

// Byte-exact conversions of one question record (24 bytes).
void encodeQuestion(const QuestionRecord& q, uint8_t* out);
QuestionRecord decodeQuestion(const uint8_t* in);

// Byte-exact conversions of the whole record. decodeStatus fails (with the
// reason in error) when size is not kStatusFileSize; it never reads past size.
void encodeStatus(const StatusFile& status, std::array<uint8_t, kStatusFileSize>& out);
bool decodeStatus(const uint8_t* data, size_t size, StatusFile& status, std::string& error);

}  // namespace formats
