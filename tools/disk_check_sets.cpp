// Disk checks: HEADER, status files, dictionaries and question files.
#include <algorithm>

#include "control/content_tables.h"
#include "disk_check.h"
#include "disk_files.h"
#include "formats/catalogue.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "formats/status_file.h"
#include "set_inspect.h"
#include "tool_io.h"

namespace authoring {

namespace {

// Walks the catalogue records in HEADER and checks that the status, question and dictionary files
// behind each one exist, agree with each other and hold values in range. checkSets cuts the header
// into records and passes them to checkSet, which checks the record, reads the three files, gives
// the status table to checkQuestions and has the texts decoded. Whatever stops one set leaves the
// next to be checked all the same. The longest question part travels back by reference, for
// checkDisk to compare with the question window.
constexpr int kMaxDictionaryEntries = 21845;

// The records of the table the program uses, and what they must hold.
void checkQuestions(const std::string& path, const formats::StatusFile& status, int count, int section,
                    DiskReport& report) {
  int reported = 0;
  // Every problem is counted but only the first 20 are listed, so a badly damaged table adds at
  // most 21 lines. With 27 problems the last line says 7 more.
  auto problem = [&](int position, const std::string& message) {
    if (++reported <= 20)
      report.problems.push_back(path + ": question " + std::to_string(position) + ": " + message);
  };
  for (int k = 0; k < count; ++k) {
    const formats::QuestionRecord& q = status.questions[size_t(k)];
    // section must be a valid index; checkSet returns on a negative one before it calls this.
    const control::SectionInfo& info = control::kSections[section];
    if (q.module < 1 || q.module > control::kModuleCount)
      problem(k + 1,
              "module " + std::to_string(q.module) + " outside 1.." + std::to_string(control::kModuleCount));
    // The range test comes first because the area then serves as an index into the row tables.
    // Sub-topics are offsets from the area's first row: with rows 10 to 14, sub-topics 0 to 4
    // exist.
    if (q.area < info.firstArea || q.area > info.lastArea)
      problem(k + 1, "area " + std::to_string(q.area) + " outside " + info.code + "'s " +
                         std::to_string(info.firstArea) + ".." + std::to_string(info.lastArea));
    else if (control::areaFirstRow[q.area] + q.subtopic > control::areaLastRow(q.area))
      problem(k + 1, "area " + std::to_string(q.area) + " has no sub-topic " + std::to_string(q.subtopic));
    if (q.key < 'A' || q.key > 'D') problem(k + 1, "key letter not A to D");
    // An answer may be E although a key may not, so a question answered E must have its correct
    // flag at 0.
    if (q.answer < 'A' || q.answer > 'E') problem(k + 1, "answer letter not A to E");
    if (uint8_t(q.mark) < 32 || uint8_t(q.mark) > 126) problem(k + 1, "mark not a printable character");
    if (q.correct != (q.answer == q.key ? 1 : 0))
      problem(k + 1, "correct flag disagrees with answer and key");
  }
  if (reported > 20)
    report.problems.push_back(path + ": " + std::to_string(reported - 20) + " more question problems");
}

// The most lines any of the questions' parts has, through the program's decoder.
int longestQuestionPart(const std::vector<uint8_t>& qs, const std::vector<uint8_t>& dictionary, int entries,
                        const std::vector<int>& textRecords) {
  formats::QuestionDecoder decoder;
  // The decoder is set up once and shared by all questions, while each question gets a new source
  // that starts at its own record.
  decoder.setDictionary(dictionary.data(), dictionary.size(), entries);
  int most = 0;
  for (int record : textRecords) {
    formats::MemoryRecordSource source(qs.data(), qs.size(), record);
    // A question that fails to decode is passed over silently, since checkSet has already put the
    // same records through verifyQuestionSet. The callback drops its text because only the line
    // count matters, and that count is read before the next question is decoded.
    if (decoder.decodeQuestion(source, [](const std::string&) {}) == formats::DecodeError::none)
      most = std::max(most, decoder.questionLineCount());
  }
  return most;
}

void checkSet(const std::string& dir, const std::string& headerPath, int position, const uint8_t* record,
              DiskReport& report, int& maxQuestionLines) {
  std::string where = headerPath + ": entry " + std::to_string(position);
  // Each pair is the offset of a field's length byte and the most characters the field can hold.
  // The title's length byte at 0 and its 60 characters end at 60, so the next length byte is at
  // 61; 61 + 1 + 20 gives 82 for the third.
  const int capacities[3][2] = {{0, 60}, {61, 20}, {82, 20}};
  const char* fields[3] = {"title", "section code", "dictionary name"};
  for (int f = 0; f < 3; ++f)
    if (record[capacities[f][0]] > capacities[f][1])
      report.problems.push_back(where + ": " + fields[f] + " length " +
                                std::to_string(record[capacities[f][0]]) + " exceeds " +
                                std::to_string(capacities[f][1]));
  formats::CatalogueEntry e = formats::decodeCatalogueEntry(record);
  // The section code names two of the files and selects the range of areas, so an unknown code
  // ends the check of this entry. Bad lengths and counts are only reported.
  int section = control::sectionIndexOf(e.sectionCode);
  if (section < 0) {
    report.problems.push_back(where + ": section code \"" + e.sectionCode + "\" is not AUD, BLW, THY or PRC");
    return;
  }
  if (e.dictFileName.empty()) report.problems.push_back(where + ": empty dictionary name");
  if (e.questionCount < 1 || e.questionCount > formats::kMaxQuestions)
    report.problems.push_back(where + ": question count " + std::to_string(e.questionCount) +
                              " outside 1..510");
  if (e.dictEntryCount < 1 || e.dictEntryCount > kMaxDictionaryEntries)
    report.problems.push_back(where + ": dictionary entry count " + std::to_string(e.dictEntryCount) +
                              " outside 1..21845");
  std::string sst = findOnDisk(dir, e.sectionCode + ".SST");
  std::string qs = findOnDisk(dir, e.sectionCode + ".QS");
  std::string dik = e.dictFileName.empty() ? "" : findOnDisk(dir, e.dictFileName + ".DIK");
  // All three names are gone through before the return below, so one run names each missing file.
  for (auto [path, name] : {std::pair{sst, e.sectionCode + ".SST"}, std::pair{qs, e.sectionCode + ".QS"},
                            std::pair{dik, e.dictFileName + ".DIK"}})
    if (path.empty()) report.problems.push_back(where + ": " + name + " missing");
  if (sst.empty() || qs.empty() || dik.empty()) return;

  std::vector<uint8_t> sstBytes, qsBytes, dikBytes;
  std::string error;
  if (!readFileBytes(sst, sstBytes, error) || !readFileBytes(qs, qsBytes, error) ||
      !readFileBytes(dik, dikBytes, error)) {
    report.problems.push_back(error);
    return;
  }
  ++report.sets;
  // A count out of range has been reported above; clamping it lets the remaining checks run with a
  // usable number.
  int entries = std::clamp<int>(e.dictEntryCount, 0, kMaxDictionaryEntries);
  // Three bytes per entry, in blocks of 128, with one block more when the product is an exact
  // multiple. 100 entries make 300 bytes and 3 blocks, 384 bytes; 128 entries fill 384 bytes
  // exactly and still give 4 blocks, 512. The largest count makes 65535 bytes and 512 blocks,
  // 65536.
  size_t dictBytes = size_t(3 * entries / 128 + 1) * 128;
  if (dikBytes.size() < dictBytes)
    report.problems.push_back(dik + ": " + std::to_string(dikBytes.size()) + " bytes; the program reads " +
                              std::to_string(dictBytes) + " for " + std::to_string(entries) + " entries");
  formats::StatusFile status;
  if (!formats::decodeStatus(sstBytes.data(), sstBytes.size(), status, error)) {
    report.problems.push_back(sst + ": " + error);
    return;
  }
  int count = std::clamp<int>(e.questionCount, 0, formats::kMaxQuestions);
  checkQuestions(sst, status, count, section, report);
  std::vector<int> textRecords;
  // The division drops a trailing part of a record, so no question may start there.
  size_t qsRecords = qsBytes.size() / formats::kQuestionFileRecordSize;
  if (qsBytes.size() % formats::kQuestionFileRecordSize)
    report.problems.push_back(qs + ": " + std::to_string(qsBytes.size()) +
                              " bytes, not whole 16-byte records");
  for (int k = 0; k < count; ++k) {
    int record = status.questions[size_t(k)].textRecord;
    // Only records inside the file go on to textRecords, which keeps the decoding steps below from
    // starting past its end. The negative test must come before the cast to size_t.
    if (record < 0 || size_t(record) >= qsRecords) {
      report.problems.push_back(sst + ": question " + std::to_string(k + 1) + ": text record " +
                                std::to_string(record) + " outside the " + std::to_string(qsRecords) +
                                " records of " + baseName(qs));
      continue;
    }
    textRecords.push_back(record);
  }
  std::string problems;
  if (!verifyQuestionSet(qs, dik, entries, textRecords, problems)) {
    // The problems come back as one text; splitting it makes each line an entry of its own in the
    // report.
    for (const std::string& line : splitLines(problems))
      if (!line.empty()) report.problems.push_back(line);
  }
  // Pads a short dictionary with zeros and cuts a long one. For 100 entries, a file of 300 bytes
  // grows to 384. This must come before longestQuestionPart, which passes the buffer's size to the
  // decoder.
  dikBytes.resize(dictBytes, 0);  // the buffer the program loads
  maxQuestionLines = std::max(maxQuestionLines, longestQuestionPart(qsBytes, dikBytes, entries, textRecords));
}

}  // namespace

void checkSets(const std::string& dir, DiskReport& report, int& maxQuestionLines) {
  // Cleared before the first return, so a missing or unreadable HEADER gives 0. After that
  // checkSet only raises it.
  maxQuestionLines = 0;
  std::string header = findOnDisk(dir, "HEADER");
  if (header.empty()) {
    report.problems.push_back(dir + ": HEADER missing");
    return;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readFileBytes(header, bytes, error)) {
    report.problems.push_back(error);
    return;
  }
  // Counts whole records only: 250 bytes give 2 records with 36 bytes left over.
  size_t records = bytes.size() / formats::kCatalogueRecordSize;
  if (bytes.size() % formats::kCatalogueRecordSize)
    report.problems.push_back(header + ": " + std::to_string(bytes.size()) +
                              " bytes, not whole 107-byte records (the last one cannot be read)");
  if (records == 0) {
    report.problems.push_back(header + ": no entry");
    return;
  }
  if (records > size_t(formats::kMaxCatalogueEntries))
    report.notes.push_back(header + ": " + std::to_string(records) +
                           " entries; the program reads the first 4");
  // Comes after the note so that the note can give the full number of entries.
  records = std::min(records, size_t(formats::kMaxCatalogueEntries));
  std::vector<std::string> seen;
  for (size_t k = 0; k < records; ++k) {
    const uint8_t* record = bytes.data() + k * formats::kCatalogueRecordSize;
    // A repeated section is reported and then still checked in full, so its status and question
    // files are gone through again and the set is counted again.
    std::string code = formats::decodeCatalogueEntry(record).sectionCode;
    if (std::find(seen.begin(), seen.end(), code) != seen.end())
      report.problems.push_back(header + ": entry " + std::to_string(k + 1) + ": a second set of section " +
                                code + " (sets of one section share their files)");
    seen.push_back(code);
    checkSet(dir, header, int(k) + 1, record, report, maxQuestionLines);
  }
}

}  // namespace authoring
