// The question text decoder on small handmade dictionaries and question files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "formats/dictionary.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"

namespace {

using formats::DecodeError;
using formats::DictEntry;
using formats::MemoryRecordSource;
using formats::QuestionDecoder;

const char CR = 13;

// A dictionary built by text: code("abc") makes the entries of "a", "ab" and
// "abc" as needed. Entry 0 is a filler that nothing extends.
class TinyDict {
 public:
  uint16_t code(const std::string& text) {
    auto it = codes_.find(text);
    if (it != codes_.end()) return it->second;
    uint16_t prefix = text.size() > 1 ? code(text.substr(0, text.size() - 1)) : 0;
    entries.push_back({prefix, uint8_t(text.back())});
    uint16_t c = uint16_t(entries.size() - 1);
    codes_[text] = c;
    return c;
  }
  std::vector<uint16_t> codes(const std::vector<std::string>& texts) {
    std::vector<uint16_t> out;
    for (const auto& t : texts) out.push_back(code(t));
    return out;
  }
  std::vector<DictEntry> entries{{0, '#'}};

 private:
  std::map<std::string, uint16_t> codes_;
};

struct Fixture {
  TinyDict dict;
  std::vector<uint8_t> dictBytes;
  std::vector<uint8_t> qs;
  QuestionDecoder decoder;

  // Codes from texts, the last record filled with code 0; with slack, one
  // more record of code 0 follows, as the next question would.
  void build(const std::vector<std::string>& texts, bool slack = true) {
    std::vector<uint16_t> codes = dict.codes(texts);
    if (slack) codes.resize((codes.size() + 15) / 8 * 8, 0);
    qs = formats::encodeQuestionFile(codes, 0);
    dictBytes = formats::encodeDictionary(dict.entries);
    decoder.setDictionary(dictBytes.data(), dictBytes.size(), int(dict.entries.size()));
  }
  DecodeError decode(formats::RecordSource& source, std::vector<std::string>* lines = nullptr) {
    return decoder.decodeQuestion(source, [&](const std::string& l) {
      if (lines) lines->push_back(l);
    });
  }
};

const std::vector<std::string> kBlocks = {"A" + std::string(1, CR) + "why a|", "b|",
                                          "C" + std::string(1, CR) + "c1", std::string(1, CR) + "c2|", "D|"};

std::vector<std::string> withBlocks(std::vector<std::string> question) {
  question.insert(question.end(), kBlocks.begin(), kBlocks.end());
  return question;
}

TEST(FormatsDecoder, DecodesQuestionPartAndBlocks) {
  Fixture f;
  f.build(withBlocks({"Which", " one?", std::string(1, CR), std::string(1, CR) + "A. x" + CR + "B. y|"}));
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(f.decode(source, &lines), DecodeError::none);
  EXPECT_EQ(lines, (std::vector<std::string>{"Which one?", "", "A. x", "B. y"}));
  ASSERT_EQ(f.decoder.questionLineCount(), 4);
  EXPECT_EQ(f.decoder.questionLine(3), "A. x");
  EXPECT_EQ(f.decoder.rationaleLineCount('A'), 1);
  EXPECT_EQ(f.decoder.rationaleLine('A', 1), "why a");
  // A header ending with '|' gives a block without lines; 'b' fills block B.
  EXPECT_EQ(f.decoder.rationaleLineCount('B'), 0);
  EXPECT_EQ(f.decoder.blockCount('B'), 1);
  EXPECT_EQ(f.decoder.rationaleLineCount('c'), 2);
  EXPECT_EQ(f.decoder.rationaleLine('C', 2), "c2");
  EXPECT_EQ(f.decoder.rationaleLineCount('D'), 0);
}

TEST(FormatsDecoder, EachLineDecodesOneMoreCodeEvenWithASeparatorWaiting) {
  Fixture f;
  // Seven codes of line 1, then one code holding two carriage returns as the
  // eighth code of record 0; record 1 holds the rest.
  std::vector<std::string> texts(7, "x");
  texts.push_back("ab" + std::string(1, CR) + "cd" + CR + "ef");
  texts.push_back("g|");
  f.build(withBlocks(texts));
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  ASSERT_EQ(f.decoder.startQuestionText(source), DecodeError::none);
  std::string line;
  bool ended = true;
  ASSERT_EQ(f.decoder.nextTextLine('|', line, ended), DecodeError::none);
  EXPECT_EQ(line, "xxxxxxxab");
  EXPECT_FALSE(ended);
  EXPECT_EQ(source.recordsRead(), 1);
  ASSERT_EQ(f.decoder.nextTextLine('|', line, ended), DecodeError::none);
  EXPECT_EQ(line, "cd");
  EXPECT_FALSE(ended);
  EXPECT_EQ(source.recordsRead(), 2);  // the ninth code was decoded before "cd" came back
  ASSERT_EQ(f.decoder.nextTextLine('|', line, ended), DecodeError::none);
  EXPECT_EQ(line, "efg");
  EXPECT_TRUE(ended);
}

TEST(FormatsDecoder, CarriedTextKeeps255Characters) {
  Fixture f;
  // One code of 256 characters: its last one is lost, decoding goes on.
  std::string longText = std::string(200, 'a') + CR + std::string(54, 'c') + "Z";
  ASSERT_EQ(longText.size(), 256u);
  f.build(withBlocks({longText, "|"}));
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(f.decode(source, &lines), DecodeError::none);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(78, 'a'));
  EXPECT_EQ(lines[1], std::string(54, 'c'));
  EXPECT_EQ(f.decoder.rationaleLine('A', 1), "why a");
}

TEST(FormatsDecoder, CarryOverflowDropsTheEndOfTheStretch) {
  Fixture f;
  // 200 characters wait after the first line; the next code adds 100, of
  // which only 55 fit.
  std::string first =
      "L" + std::string(1, CR) + std::string(70, 'p') + CR + std::string(70, 'q') + CR + std::string(58, 'r');
  std::string second = std::string(55, 's') + std::string(44, 't') + CR;
  f.build(withBlocks({first, second, "end|"}));
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(f.decode(source, &lines), DecodeError::none);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "L");
  EXPECT_EQ(lines[1], std::string(70, 'p'));
  EXPECT_EQ(lines[2], std::string(70, 'q'));
  // The t's and the carriage return were dropped, so "end" joins the line.
  EXPECT_EQ(lines[3], std::string(58, 'r') + std::string(20, 's'));
}

TEST(FormatsDecoder, LongLinesAreAssembledTo80AndDeliveredWith78) {
  Fixture f;
  std::string ninety;
  for (int i = 0; i < 90; ++i) ninety += char('0' + i % 10);
  std::vector<std::string> texts;
  for (int i = 0; i < 90; i += 10) texts.push_back(ninety.substr(size_t(i), 10));
  texts.push_back(std::string(1, CR) + "next|");
  f.build(withBlocks(texts));
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(f.decode(source, &lines), DecodeError::none);
  EXPECT_EQ(lines, (std::vector<std::string>{ninety.substr(0, 78), "next"}));
}

TEST(FormatsDecoder, BlocksMayComeInAnyOrderAndARepeatReplaces) {
  Fixture f;
  f.build({"Q|", "d" + std::string(1, CR) + "dd|", "A" + std::string(1, CR) + "first|",
           "A" + std::string(1, CR) + "second" + CR + "more|", "B|"});
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  ASSERT_EQ(f.decode(source), DecodeError::none);
  EXPECT_EQ(f.decoder.rationaleLine('D', 1), "dd");
  EXPECT_EQ(f.decoder.blockCount('A'), 2);
  EXPECT_EQ(f.decoder.rationaleLineCount('A'), 2);
  EXPECT_EQ(f.decoder.rationaleLine('A', 1), "second");
  // C never came: no lines, and nothing left of an earlier question.
  EXPECT_EQ(f.decoder.blockCount('C'), 0);
  EXPECT_EQ(f.decoder.rationaleLineCount('C'), 0);
}

TEST(FormatsDecoder, QuestionEndingOnTheLastCodeOfTheFileReadsNothingMore) {
  Fixture f;
  // Exactly 16 codes: the final '|' is code 8 of the last record.
  std::vector<std::string> texts = {"Q", "u", "e", "s", "t",  "?|", "A|", "B|", "C", std::string(1, CR),
                                    "x", "y", "z", "w", "v|", "D|"};
  f.build(texts, false);
  ASSERT_EQ(f.qs.size(), 32u);
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
  ASSERT_EQ(f.decode(source), DecodeError::none);
  EXPECT_EQ(source.recordsRead(), 2);
  EXPECT_EQ(f.decoder.rationaleLine('C', 1), "xyzwv");
}

TEST(FormatsDecoder, StartsAtTheGivenRecord) {
  Fixture f;
  std::vector<std::string> texts(8, "-");  // record 0 belongs to another question
  std::vector<std::string> q = withBlocks({"Second|"});
  texts.insert(texts.end(), q.begin(), q.end());
  f.build(texts);
  MemoryRecordSource source(f.qs.data(), f.qs.size(), 1);
  std::vector<std::string> lines;
  ASSERT_EQ(f.decode(source, &lines), DecodeError::none);
  EXPECT_EQ(lines, std::vector<std::string>{"Second"});
}

// A source whose medium fails after its first record.
class FailingSource : public formats::RecordSource {
 public:
  explicit FailingSource(const std::vector<uint8_t>& qs) : qs_(qs) {}
  formats::RecordRead readNextRecord(formats::CodeRecord& record) override {
    if (reads_++ > 0) return formats::RecordRead::failed;
    record = formats::decodeCodeRecord(qs_.data());
    return formats::RecordRead::ok;
  }

 private:
  const std::vector<uint8_t>& qs_;
  int reads_ = 0;
};

TEST(FormatsDecoder, InputBeyondTheLimitsIsRefused) {
  // One code per line, so that the decoder has a code for every line it takes.
  std::vector<std::string> lines23(22, "l" + std::string(1, CR)), block23 = {"Q|", "A"};
  lines23.push_back("l|");
  for (int i = 0; i < 23; ++i) block23.push_back(std::string(1, CR) + "r");
  block23.back() += "|";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    DecodeError expected;
  };
  const std::vector<Case> cases = {
      {"23 question lines", lines23, DecodeError::tooManyLines},
      {"23 block lines", block23, DecodeError::tooManyLines},
      {"header E", {"Q|", "E" + std::string(1, CR) + "x|"}, DecodeError::badBlockHeader},
      {"empty header", {"Q|", std::string(1, CR) + "x|"}, DecodeError::badBlockHeader},
      {"three blocks", {"Q|", "A|", "B|", "C|"}, DecodeError::endOfFile},
      {"no end of question part", {"Q", "R", "S"}, DecodeError::endOfFile},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.build(c.texts);
    MemoryRecordSource source(f.qs.data(), f.qs.size(), 0);
    EXPECT_EQ(f.decode(source), c.expected) << c.name;
    // The error sticks until the next question starts.
    std::string line;
    bool ended = false;
    EXPECT_EQ(f.decoder.nextTextLine('|', line, ended), c.expected) << c.name;
    EXPECT_TRUE(line.empty()) << c.name;
  }
  {
    Fixture f;
    f.build(withBlocks({"a", "b", "c", "Q|"}));  // nine codes: a second record is needed
    FailingSource failing(f.qs);
    EXPECT_EQ(f.decode(failing), DecodeError::readFailed);
  }
  {
    Fixture f;
    f.build(withBlocks({"Q|"}));
    MemoryRecordSource source(f.qs.data(), f.qs.size(), 5);
    EXPECT_EQ(f.decode(source), DecodeError::endOfFile);  // a record past the end
  }
}

TEST(FormatsDecoder, BadDictionariesAreRefusedWithoutReadingOutsideThem) {
  // Entry 1 names a prefix beyond any count; entry 2 loops to itself;
  // entries 3.. form a chain of 257.
  std::vector<DictEntry> entries = {{0, '#'}, {0xFFFF, 'z'}, {2, 'b'}};
  entries.push_back({0, 'c'});
  for (int i = 0; i < 256; ++i) entries.push_back({uint16_t(entries.size() - 1), 'c'});
  uint16_t chain256 = uint16_t(entries.size() - 2), chain257 = uint16_t(entries.size() - 1);
  std::vector<uint8_t> dict = formats::encodeDictionary(entries);
  struct Case {
    const char* name;
    uint16_t code;
    int entryCount;
    size_t dictSize;
    DecodeError expected;
  };
  const int n = int(entries.size());
  const std::vector<Case> cases = {
      {"code at the entry count", uint16_t(n), n, dict.size(), DecodeError::codeOutOfRange},
      {"code beyond a short count", 2, 2, dict.size(), DecodeError::codeOutOfRange},
      {"code beyond the buffer", 5, n, 3 * 5, DecodeError::codeOutOfRange},
      {"chain that loops", 2, n, dict.size(), DecodeError::chainTooLong},
      {"chain of 257", chain257, n, dict.size(), DecodeError::chainTooLong},
      {"prefix beyond the count", 1, n, dict.size(), DecodeError::codeOutOfRange},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> qs = formats::encodeQuestionFile({c.code}, 3);
    QuestionDecoder decoder;
    decoder.setDictionary(dict.data(), c.dictSize, c.entryCount);
    MemoryRecordSource source(qs.data(), qs.size(), 0);
    EXPECT_EQ(decoder.decodeQuestion(source, nullptr), c.expected) << c.name;
  }
  // A chain of exactly 256 entries is fine (its text is cut to 255 characters).
  std::vector<uint8_t> qs = formats::encodeQuestionFile({chain256}, 3);
  QuestionDecoder decoder;
  decoder.setDictionary(dict.data(), dict.size(), n);
  MemoryRecordSource source(qs.data(), qs.size(), 0);
  EXPECT_EQ(decoder.decodeQuestion(source, nullptr), DecodeError::endOfFile);
}

TEST(FormatsDecoder, NothingDecodesBeforeADictionaryAndAStart) {
  QuestionDecoder decoder;
  std::string line;
  bool ended = false;
  EXPECT_EQ(decoder.nextTextLine('|', line, ended), DecodeError::notStarted);
  EXPECT_EQ(decoder.readRationaleBlock(), DecodeError::notStarted);
  EXPECT_EQ(decoder.questionLine(1), "");
}

TEST(FormatsDictionary, FileLengthCoversTheBlocksTheProgramReads) {
  for (int n : {0, 1, 42, 43, 21845}) {
    std::vector<DictEntry> entries(size_t(n), DictEntry{0, 'x'});
    std::vector<uint8_t> bytes = formats::encodeDictionary(entries);
    EXPECT_EQ(bytes.size(), size_t((3 * n / 128 + 1) * 128)) << n;
    EXPECT_GE(bytes.size(), size_t(3 * n));
  }
  std::vector<uint8_t> bytes = formats::encodeDictionary({{0, 'q'}, {0x1234, 'r'}});
  EXPECT_EQ(formats::dictEntryAt(bytes.data(), 1).prefix, 0x1234);
  EXPECT_EQ(bytes[3], 0x34);
  EXPECT_EQ(bytes[4], 0x12);
  EXPECT_EQ(formats::dictEntryAt(bytes.data(), 1).character, 'r');
}

}  // namespace
