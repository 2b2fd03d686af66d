// Byte-exact conversions of the status file and its question records.
#include "formats/status_file.h"

#include <cstring>

namespace formats {

namespace {

// Goes through uint16_t so that a negative value is split by its two's complement bits: -2 is
// stored as FE FF.
void put16(uint8_t* p, int16_t v) {
  uint16_t u = uint16_t(v);
  p[0] = uint8_t(u & 0xFF);
  p[1] = uint8_t(u >> 8);
}

int16_t get16(const uint8_t* p) { return int16_t(uint16_t(p[0] | (p[1] << 8))); }

void putTime(uint8_t* p, const TimeRecord& t) {
  put16(p, t.hours);
  put16(p + 2, t.minutes);
  put16(p + 4, t.seconds);
  put16(p + 6, t.hundredths);
}

TimeRecord getTime(const uint8_t* p) {
  TimeRecord t;
  t.hours = get16(p);
  t.minutes = get16(p + 2);
  t.seconds = get16(p + 4);
  t.hundredths = get16(p + 6);
  return t;
}

// Offsets of the run state behind the question table.
constexpr int kExamModeAt = kQuestionTableSize;  // 12240
// Each offset is the one before plus that field's width: duration at 12241, shuffled 12249, view
// 12250, modules 12251, section areas 12283. Inserting a field moves those that come after it.
constexpr int kExamDurationAt = kExamModeAt + 1;
constexpr int kShuffledAt = kExamDurationAt + 8;
constexpr int kAicpaViewAt = kShuffledAt + 1;
constexpr int kModuleIncludedAt = kAicpaViewAt + 1;
constexpr int kSectionAreasAt = kModuleIncludedAt + 32;
// Four 32-byte sets from 12283 end at 12411, so a change of layout that breaks the file size fails
// to compile.
static_assert(kSectionAreasAt + 4 * 32 == kStatusFileSize);

}  // namespace

// The three numbers sit at odd offsets 15, 17 and 19, which the struct in memory would normally
// align differently, so each field is placed by hand.
void encodeQuestion(const QuestionRecord& q, uint8_t* out) {
  out[0] = q.module;
  out[1] = q.area;
  out[2] = q.subtopic;
  out[3] = uint8_t(q.key);
  out[4] = q.correct;
  out[5] = q.examTaken;
  putTime(out + 6, q.timeSpent);
  out[14] = uint8_t(q.answer);
  put16(out + 15, q.number);
  put16(out + 17, q.originalNumber);
  put16(out + 19, q.textRecord);
  out[21] = q.reserved[0];
  out[22] = q.reserved[1];
  out[23] = uint8_t(q.mark);
}

QuestionRecord decodeQuestion(const uint8_t* in) {
  QuestionRecord q;
  q.module = in[0];
  q.area = in[1];
  q.subtopic = in[2];
  q.key = char(in[3]);
  q.correct = in[4];
  q.examTaken = in[5];
  q.timeSpent = getTime(in + 6);
  q.answer = char(in[14]);
  q.number = get16(in + 15);
  q.originalNumber = get16(in + 17);
  q.textRecord = get16(in + 19);
  // Carried through untouched, so decoding and encoding again gives the same 24 bytes.
  q.reserved = {in[21], in[22]};
  q.mark = char(in[23]);
  return q;
}

void encodeStatus(const StatusFile& status, std::array<uint8_t, kStatusFileSize>& out) {
  // Position 510 ends at byte 12239, right before the run state. Together with the writes below
  // this covers the whole array, so old contents of out do not show through.
  for (int i = 0; i < kMaxQuestions; ++i) encodeQuestion(status.questions[i], &out[i * kQuestionRecordSize]);
  out[kExamModeAt] = status.examMode;
  putTime(&out[kExamDurationAt], status.examDuration);
  out[kShuffledAt] = status.shuffled;
  out[kAicpaViewAt] = status.aicpaView;
  std::memcpy(&out[kModuleIncludedAt], status.moduleIncluded.bytes.data(), 32);
  for (int s = 0; s < 4; ++s)
    std::memcpy(&out[kSectionAreasAt + 32 * s], status.sectionAreaIncluded[s].bytes.data(), 32);
}

bool decodeStatus(const uint8_t* data, size_t size, StatusFile& status, std::string& error) {
  // Checked before any byte is read, since the offsets below assume the full length; on failure
  // status keeps its former contents.
  if (size != size_t(kStatusFileSize)) {
    error = "status file is " + std::to_string(size) + " bytes, expected " + std::to_string(kStatusFileSize);
    return false;
  }
  for (int i = 0; i < kMaxQuestions; ++i)
    status.questions[i] = decodeQuestion(data + i * kQuestionRecordSize);
  status.examMode = data[kExamModeAt];
  status.examDuration = getTime(data + kExamDurationAt);
  status.shuffled = data[kShuffledAt];
  status.aicpaView = data[kAicpaViewAt];
  std::memcpy(status.moduleIncluded.bytes.data(), data + kModuleIncludedAt, 32);
  for (int s = 0; s < 4; ++s)
    std::memcpy(status.sectionAreaIncluded[s].bytes.data(), data + kSectionAreasAt + 32 * s, 32);
  error.clear();
  return true;
}

}  // namespace formats
