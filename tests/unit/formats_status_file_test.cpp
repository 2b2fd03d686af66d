/*
 * Pins the byte layouts of the status file and the catalogue by encoding known records, checking
 * bytes at fixed offsets and decoding them again. Wrong sizes, overlong strings and corrupt length
 * bytes are covered too, so a change to a field's width or order shows up here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formats/catalogue.h"
#include "formats/status_file.h"

namespace {

using namespace formats;

TEST(FormatsStatusFile, QuestionRecordLayoutIsByteExact) {
  QuestionRecord q;
  q.module = 44;
  q.area = 182;
  q.subtopic = 7;
  q.key = 'C';
  q.correct = 1;
  q.examTaken = 1;
  // Four signed 16-bit values, low byte first; the negative one checks two's complement, -4 being
  // stored as FC FF.
  q.timeSpent = {1, 2, 3, -4};
  q.answer = 'C';
  q.number = 0x1234;
  q.originalNumber = -2;
  q.textRecord = 0x7FFF;
  q.reserved = {0xAB, 0xCD};
  q.mark = '~';
  uint8_t bytes[24];
  encodeQuestion(q, bytes);
  const uint8_t expected[24] = {44,   182,  7,   'C',  1,    1,    1,    0,    2,    0,    3,    0,
                                0xFC, 0xFF, 'C', 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0x7F, 0xAB, 0xCD, '~'};
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 24), std::vector<uint8_t>(expected, expected + 24));
  QuestionRecord back = decodeQuestion(bytes);
  uint8_t again[24];
  encodeQuestion(back, again);
  EXPECT_EQ(std::vector<uint8_t>(again, again + 24), std::vector<uint8_t>(bytes, bytes + 24));
  EXPECT_EQ(back.timeSpent.hundredths, -4);
  EXPECT_EQ(back.reserved[1], 0xCD);
}

TEST(FormatsStatusFile, WholeRecordRoundTripsAndPlacesRunState) {
  std::array<uint8_t, kStatusFileSize> bytes{};
  // Multiplying by the odd number 7 gives 256 different values before the pattern repeats, so
  // swapped or shifted neighbouring fields change the result.
  for (int i = 0; i < kStatusFileSize; ++i) bytes[i] = uint8_t(i * 7 + 3);  // every byte distinct-ish
  StatusFile status;
  std::string error;
  ASSERT_TRUE(decodeStatus(bytes.data(), bytes.size(), status, error)) << error;
  std::array<uint8_t, kStatusFileSize> again{};
  encodeStatus(status, again);
  EXPECT_EQ(again, bytes);  // records behind the count and reserved bytes carried unchanged

  StatusFile s;
  s.examMode = 1;
  s.examDuration = {0, 5, 0, 0};
  s.shuffled = 1;
  s.aicpaView = 1;
  s.moduleIncluded.add(9);
  s.sectionAreaIncluded[3].add(76);
  s.questions[509].mark = '*';
  encodeStatus(s, again);
  // Run state starts right after the 510 question records: 510 * 24 = 12240. The duration takes
  // the eight bytes from 12241, so its second value is at 12243. The module set fills 32 bytes
  // from 12251, and the section sets follow at 32 bytes each: 12251 + 32 + 3 * 32 = 12379.
  EXPECT_EQ(again[12240], 1);
  EXPECT_EQ(again[12243], 5);
  EXPECT_EQ(again[12249], 1);
  EXPECT_EQ(again[12250], 1);
  EXPECT_EQ(again[12251 + 1], 0x02);  // module 9: byte 1, bit 1
  EXPECT_EQ(again[12379 + 9], 0x10);  // area 76: byte 9, bit 4
  EXPECT_EQ(again[509 * 24 + 23], '*');
}

TEST(FormatsStatusFile, RejectsWrongSizes) {
  // One byte larger than a status file, so the longest size passed below still lies within the
  // buffer.
  std::vector<uint8_t> bytes(kStatusFileSize + 1);
  StatusFile status;
  std::string error;
  for (size_t size : {size_t(0), size_t(kStatusFileSize - 1), size_t(kStatusFileSize + 1)}) {
    EXPECT_FALSE(decodeStatus(bytes.data(), size, status, error));
    EXPECT_NE(error.find("expected 12411"), std::string::npos) << error;
  }
}

TEST(FormatsCatalogue, RecordLayoutAndCapacities) {
  CatalogueEntry e{"Auditing", "AUD", "AUDDICT", 300, -1};
  auto r = encodeCatalogueEntry(e);
  // Each string field is a length byte followed by its full capacity: 1 + 60 puts the section code
  // at 61, 1 + 20 more puts the dictionary name at 82, and the two 16-bit counts follow at 103 and
  // 105.
  EXPECT_EQ(r[0], 8);
  EXPECT_EQ(r[1], 'A');
  EXPECT_EQ(r[61], 3);
  EXPECT_EQ(r[62], 'A');
  EXPECT_EQ(r[82], 7);
  EXPECT_EQ(r[103] | (r[104] << 8), 300);
  EXPECT_EQ(r[105], 0xFF);
  EXPECT_EQ(r[106], 0xFF);
  CatalogueEntry back = decodeCatalogueEntry(r.data());
  EXPECT_EQ(back.setTitle, "Auditing");
  EXPECT_EQ(back.sectionCode, "AUD");
  EXPECT_EQ(back.dictFileName, "AUDDICT");
  EXPECT_EQ(back.dictEntryCount, 300);
  EXPECT_EQ(back.questionCount, -1);

  // Too long on encode: cut to capacity. Corrupt length byte on decode: capacity.
  e.setTitle = std::string(70, 'x');
  r = encodeCatalogueEntry(e);
  EXPECT_EQ(r[0], 60);
  EXPECT_EQ(r[61], 3);  // title did not spill into the section field
  r[61] = 255;
  back = decodeCatalogueEntry(r.data());
  EXPECT_EQ(back.setTitle.size(), 60u);
  EXPECT_EQ(back.sectionCode.size(), 20u);
  // Only three characters are compared, because the length cut to 20 also takes in the bytes
  // stored after AUD.
  EXPECT_EQ(back.sectionCode.substr(0, 3), "AUD");
}

}  // namespace
