#include "set_inspect.h"

#include <fstream>
#include <iterator>

#include "formats/dictionary.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "platform/cp437.h"

namespace authoring {

namespace {

bool readAll(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A decoded line in UTF-8, the highlight switch shown as '*'.
std::string readable(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == formats::kHighlightSwitch) {
      out += '*';
    } else {
      out += pc::cp437::toUtf8(static_cast<uint8_t>(c));
    }
  }
  return out;
}

}  // namespace

int dumpQuestionSet(const std::string& qsPath, const std::string& dikPath, int dictEntryCount, FILE* out) {
  std::vector<uint8_t> qs, dik;
  if (!readAll(qsPath, qs)) {
    std::fprintf(out, "cannot read %s\n", qsPath.c_str());
    return 1;
  }
  if (!readAll(dikPath, dik)) {
    std::fprintf(out, "cannot read %s\n", dikPath.c_str());
    return 1;
  }
  int records = int(qs.size() / formats::kQuestionFileRecordSize);
  std::fprintf(out, "%s: %d records; %s: %d entries\n", qsPath.c_str(), records, dikPath.c_str(),
               dictEntryCount);
  formats::QuestionDecoder decoder;
  decoder.setDictionary(dik.data(), dik.size(), dictEntryCount);
  int record = 0;
  for (int n = 1; record < records; ++n) {
    formats::MemoryRecordSource source(qs.data(), qs.size(), record);
    std::fprintf(out, "\nquestion %d at record %d\n", n, record);
    formats::DecodeError e = decoder.decodeQuestion(
        source, [&](const std::string& line) { std::fprintf(out, "  %s\n", readable(line).c_str()); });
    if (e != formats::DecodeError::none) {
      std::fprintf(out, "cannot be read: %s\n", formats::describeDecodeError(e));
      return 1;
    }
    for (char letter = 'A'; letter <= 'D'; ++letter) {
      std::fprintf(out, "rationale %c\n", letter);
      for (int i = 1; i <= decoder.rationaleLineCount(letter); ++i) {
        std::fprintf(out, "  %s\n", readable(decoder.rationaleLine(letter, i)).c_str());
      }
    }
    record += source.recordsRead();
  }
  return 0;
}

bool verifyQuestionSet(const std::string& qsPath, const std::string& dikPath, int dictEntryCount,
                       const std::vector<int>& textRecords, std::string& problems) {
  bool ok = true;
  auto problem = [&](const std::string& text) {
    problems += text + "\n";
    ok = false;
  };
  std::vector<uint8_t> qs, dik;
  if (!readAll(qsPath, qs)) problem("cannot read " + qsPath);
  if (!readAll(dikPath, dik)) problem("cannot read " + dikPath);
  if (!ok) return false;
  if (dictEntryCount < 1 || dictEntryCount > formats::kMaxDictEntries) {
    problem(dikPath + ": entry count " + std::to_string(dictEntryCount) + " is outside 1..21845");
    return false;
  }
  size_t needed = size_t(formats::dictBlocks(dictEntryCount)) * formats::kDictBlockSize;
  if (dik.size() < needed) {
    problem(dikPath + ": " + std::to_string(dik.size()) + " bytes, the program reads " +
            std::to_string(needed));
  }
  if (qs.size() % formats::kQuestionFileRecordSize != 0) {
    problem(qsPath + ": its length is not a whole number of 16-byte records");
  }
  int records = int(qs.size() / formats::kQuestionFileRecordSize);
  formats::QuestionDecoder decoder;
  decoder.setDictionary(dik.data(), dik.size(), dictEntryCount);
  for (size_t i = 0; i < textRecords.size(); ++i) {
    std::string where =
        qsPath + ": question " + std::to_string(i + 1) + " (record " + std::to_string(textRecords[i]) + ")";
    if (textRecords[i] < 0 || textRecords[i] >= records) {
      problem(where + ": the record is outside the file");
      continue;
    }
    formats::MemoryRecordSource source(qs.data(), qs.size(), textRecords[i]);
    formats::DecodeError e = decoder.decodeQuestion(source, nullptr);
    if (e != formats::DecodeError::none) {
      problem(where + ": " + formats::describeDecodeError(e));
      continue;
    }
    for (char letter = 'A'; letter <= 'D'; ++letter) {
      if (decoder.blockCount(letter) != 1) {
        problem(where + ": rationale " + letter +
                (decoder.blockCount(letter) == 0 ? " is missing" : " repeats"));
      }
    }
  }
  return ok;
}

}  // namespace authoring
