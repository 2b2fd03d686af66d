#include "set_compile.h"

#include <array>

#include "control/content_tables.h"
#include "formats/catalogue.h"
#include "formats/dictionary.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "formats/status_file.h"

namespace authoring {

namespace {

formats::StatusFile freshStatus(const CompiledSet& set) {
  formats::StatusFile status;
  for (size_t i = 0; i < set.source.questions.size(); ++i) {
    const SetQuestion& q = set.source.questions[i];
    formats::QuestionRecord& r = status.questions[i];
    r.module = q.module;
    r.area = q.area;
    r.subtopic = q.subtopic;
    r.key = q.key;
    r.answer = 'E';
    r.mark = ' ';
    r.number = int16_t(i + 1);
    r.originalNumber = int16_t(i + 1);
    r.textRecord = int16_t(set.textRecords[i]);
  }
  for (int m = 1; m <= control::kModuleCount; ++m) status.moduleIncluded.add(m);
  int s = set.source.sectionIndex;
  for (int a = 1; a <= control::sectionAreaCount(s); ++a) status.sectionAreaIncluded[s].add(a);
  return status;
}

// Whether question q of the compiled files decodes, through the program's own
// decoder, into exactly its laid-out lines and reads only its own records.
bool decodesBack(const CompiledSet& set, size_t q, formats::QuestionDecoder& decoder) {
  formats::MemoryRecordSource source(set.questions.data(), set.questions.size(), set.textRecords[q]);
  if (decoder.decodeQuestion(source, nullptr) != formats::DecodeError::none) return false;
  size_t end = q + 1 < set.textRecords.size() ? size_t(set.textRecords[q + 1])
                                               : set.questions.size() / formats::kQuestionFileRecordSize;
  if (size_t(source.nextRecord()) != end) return false;
  const SetQuestion& question = set.source.questions[q];
  if (decoder.questionLineCount() != int(question.questionLines.size())) return false;
  for (size_t n = 0; n < question.questionLines.size(); ++n) {
    if (decoder.questionLine(int(n + 1)) != question.questionLines[n]) return false;
  }
  for (int block = 0; block < 4; ++block) {
    const auto& lines = question.rationaleLines[size_t(block)];
    char letter = char('A' + block);
    if (decoder.blockCount(letter) != 1 || decoder.rationaleLineCount(letter) != int(lines.size())) {
      return false;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
      if (decoder.rationaleLine(letter, int(n + 1)) != lines[n]) return false;
    }
  }
  return true;
}

}  // namespace

bool compileSet(std::string_view text, const std::string& fileName, const SetOptions& options,
                CompiledSet& out, std::string& error) {
  out = CompiledSet{};
  if (!parseSetSource(text, fileName, options, out.source, error)) return false;
  std::vector<std::string> texts;
  for (const SetQuestion& q : out.source.questions) texts.push_back(questionPlainText(q));
  if (!encodeQuestionTexts(texts, out.encoded, error)) {
    error = fileName + ": " + error;
    return false;
  }
  std::vector<uint16_t> codes;
  for (const auto& q : out.encoded.questionCodes) {
    int record = int(codes.size() / formats::kCodesPerRecord);
    if (record > formats::kMaxTextRecord) {
      error = fileName + ": the question file would pass 32,768 records; split the set";
      return false;
    }
    out.textRecords.push_back(record);
    codes.insert(codes.end(), q.begin(), q.end());
    while (codes.size() % formats::kCodesPerRecord != 0) codes.push_back(out.encoded.fillerCode);
  }
  const SetSource& src = out.source;
  out.statusName = src.section + ".SST";
  out.questionName = src.section + ".QS";
  out.dictionaryName = src.dictionary + ".DIK";
  out.catalogueName = src.section + ".cat";

  std::array<uint8_t, formats::kStatusFileSize> status{};
  formats::encodeStatus(freshStatus(out), status);
  out.status.assign(status.begin(), status.end());
  out.questions = formats::encodeQuestionFile(codes, out.encoded.fillerCode);
  out.dictionary = formats::encodeDictionary(out.encoded.entries);

  // The files are checked as the program will read them, so a fault of the
  // encoder can never reach a disk.
  formats::QuestionDecoder decoder;
  decoder.setDictionary(out.dictionary.data(), out.dictionary.size(), int(out.encoded.entries.size()));
  for (size_t q = 0; q < src.questions.size(); ++q) {
    if (!decodesBack(out, q, decoder)) {
      error = fileName + ":" + std::to_string(src.questions[q].sourceLine) +
              ": internal error: the encoded question does not decode back to its text";
      return false;
    }
  }

  formats::CatalogueEntry entry;
  entry.setTitle = src.title;
  entry.sectionCode = src.section;
  entry.dictFileName = src.dictionary;
  entry.dictEntryCount = int16_t(out.encoded.entries.size());
  entry.questionCount = int16_t(src.questions.size());
  auto record = formats::encodeCatalogueEntry(entry);
  out.catalogue.assign(record.begin(), record.end());
  return true;
}

}  // namespace authoring
