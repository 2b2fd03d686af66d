// Readable forms of HEADER and status files.
#include <cstdio>

#include "dump.h"
#include "formats/catalogue.h"
#include "source_text.h"

namespace authoring {

namespace {

std::string timeText(const formats::TimeRecord& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds, t.hundredths);
  return buf;
}

std::string letter(char c) {
  uint8_t b = uint8_t(c);
  if (b >= 32 && b < 127) return std::string(1, c);
  return "#" + std::to_string(b);
}

bool holdsData(const formats::QuestionRecord& q) {
  uint8_t bytes[formats::kQuestionRecordSize];
  formats::encodeQuestion(q, bytes);
  uint8_t empty[formats::kQuestionRecordSize];
  formats::encodeQuestion(formats::QuestionRecord{}, empty);
  for (int k = 0; k < formats::kQuestionRecordSize; ++k)
    if (bytes[k] != empty[k] && bytes[k] != 0) return true;
  return false;
}

}  // namespace

std::string describeCatalogue(const std::vector<uint8_t>& bytes) {
  std::string out;
  size_t records = bytes.size() / formats::kCatalogueRecordSize;
  out += "catalogue: " + std::to_string(records) + " entr" + (records == 1 ? "y" : "ies") + " (" +
         std::to_string(bytes.size()) + " bytes)\n";
  for (size_t k = 0; k < records; ++k) {
    formats::CatalogueEntry e =
        formats::decodeCatalogueEntry(bytes.data() + k * formats::kCatalogueRecordSize);
    out += "entry " + std::to_string(k + 1) +
           (k >= size_t(formats::kMaxCatalogueEntries) ? " (not read)" : "") + "\n";
    out += "  title: " + fromCodePage(e.setTitle) + "\n";
    out += "  section: " + fromCodePage(e.sectionCode) + "\n";
    out += "  dictionary: " + fromCodePage(e.dictFileName) + "\n";
    out += "  dictionary entries: " + std::to_string(e.dictEntryCount) + "\n";
    out += "  questions: " + std::to_string(e.questionCount) + "\n";
  }
  if (bytes.size() % formats::kCatalogueRecordSize)
    out += "trailing " + std::to_string(bytes.size() % formats::kCatalogueRecordSize) +
           " bytes of a part record\n";
  return out;
}

std::string describeBitSet(const formats::BitSet& set) {
  std::string out;
  for (int e = 0; e < 256; ++e) {
    if (!set.has(e)) continue;
    int last = e;
    while (last + 1 < 256 && set.has(last + 1)) ++last;
    if (!out.empty()) out += ' ';
    out += std::to_string(e);
    if (last > e) out += "-" + std::to_string(last);
    e = last;
  }
  return out.empty() ? "none" : out;
}

std::string describeStatus(const formats::StatusFile& s, bool all) {
  std::string out = "run state\n";
  out +=
      "  examMode: " + std::to_string(s.examMode) + (s.examMode == 1 ? " (EXAM)" : " (STUDY/REVIEW)") + "\n";
  out += "  examDuration: " + timeText(s.examDuration) + "\n";
  out += "  shuffled: " + std::to_string(s.shuffled) + "\n";
  out += "  aicpaView: " + std::to_string(s.aicpaView) +
         (s.aicpaView == 1 ? " (AICPA view)" : " (Module view)") + "\n";
  out += "  moduleIncluded: " + describeBitSet(s.moduleIncluded) + "\n";
  const char* sections[] = {"AUD", "BLW", "THY", "PRC"};
  for (int k = 0; k < 4; ++k) {
    out += "  sectionAreaIncluded[";
    out += sections[k];
    out += "]: ";
    out += describeBitSet(s.sectionAreaIncluded[k]);
    out += "\n";
  }
  out += "questions\n";
  out += "  pos number orig module area sub key answer correct exam time         mark textRecord reserved\n";
  int last = formats::kMaxQuestions;
  if (!all)
    while (last > 0 && !holdsData(s.questions[size_t(last - 1)])) --last;
  for (int k = 0; k < last; ++k) {
    const formats::QuestionRecord& q = s.questions[size_t(k)];
    char buf[200];
    std::snprintf(buf, sizeof buf, "  %3d %6d %4d %6d %4d %3d %3s %6s %7d %4d %-12s %4s %10d %02x %02x\n",
                  k + 1, q.number, q.originalNumber, q.module, q.area, q.subtopic, letter(q.key).c_str(),
                  letter(q.answer).c_str(), q.correct, q.examTaken, timeText(q.timeSpent).c_str(),
                  ("'" + letter(q.mark) + "'").c_str(), q.textRecord, q.reserved[0], q.reserved[1]);
    out += buf;
  }
  if (last < formats::kMaxQuestions)
    out += "  (records " + std::to_string(last + 1) + " to 510 hold nothing; --all shows them)\n";
  return out;
}

}  // namespace authoring
