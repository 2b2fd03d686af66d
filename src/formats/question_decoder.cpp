/*
 * Expands a question's 16-bit codes into lines of text by following prefix chains in the
 * dictionary. nextCode hands out codes from the current record, appendCodeText expands one of
 * them, and nextTextLine cuts the growing text at separators. nextQuestionLine and
 * readRationaleBlock store the lines in a shared table, with the question part in row 0. Text
 * decoded beyond a separator waits in carryText_, so the question part must be read up to its
 * marker before the first rationale block. error_ latches the first failure until another question
 * starts.
 */
#include "formats/question_decoder.h"

#include <algorithm>

#include "formats/dictionary.h"

namespace formats {

namespace {

// The line getters return references, so an out-of-range request needs a string that outlives the
// call.
const std::string kNoLine;

char upcase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

const char* describeDecodeError(DecodeError error) {
  switch (error) {
    case DecodeError::none:
      return "no error";
    case DecodeError::notStarted:
      return "no question started";
    case DecodeError::codeOutOfRange:
      return "a code beyond the dictionary";
    case DecodeError::chainTooLong:
      return "a dictionary chain that loops or exceeds 256 entries";
    case DecodeError::tooManyLines:
      return "more than 22 lines in a part";
    case DecodeError::badBlockHeader:
      return "a rationale block header that is not A to D";
    case DecodeError::endOfFile:
      return "the question file ends before the fourth rationale block";
    case DecodeError::readFailed:
      return "the question file cannot be read";
  }
  return "unknown error";
}

void QuestionDecoder::setDictionary(const uint8_t* buffer, size_t size, int entryCount) {
  dictionary_ = buffer;
  size_t usable = buffer == nullptr ? 0 : size / kDictEntrySize;
  // The buffer size can lower the count: 1500 bytes hold 500 entries, so an entryCount of 1000
  // becomes 500. A null buffer gives 0.
  entryCount_ = int(std::min<size_t>({size_t(std::max(entryCount, 0)), usable, size_t(kMaxDictEntries)}));
  // Forces a new startQuestionText, so a question begun with the earlier dictionary cannot
  // continue with this one.
  error_ = DecodeError::notStarted;
  source_ = nullptr;
}

DecodeError QuestionDecoder::fail(DecodeError error) {
  error_ = error;
  return error;
}

DecodeError QuestionDecoder::startQuestionText(RecordSource& source) {
  source_ = &source;
  carryText_.clear();
  // Zero counts are enough to hide the previous question; the old strings stay in the table until
  // overwritten.
  lineCount_.fill(0);
  blockCount_.fill(0);
  codesTaken_ = 0;
  error_ = DecodeError::none;
  // Tested before the first read, so the source does not advance when no dictionary is set.
  if (dictionary_ == nullptr) return fail(DecodeError::notStarted);
  switch (source.readNextRecord(codeRecord_)) {
    case RecordRead::ok:
      return DecodeError::none;
    case RecordRead::endOfFile:
      return fail(DecodeError::endOfFile);
    case RecordRead::failed:
      break;
  }
  return fail(DecodeError::readFailed);
}

DecodeError QuestionDecoder::nextCode(uint16_t& code) {
  if (codesTaken_ == kCodesPerRecord) {
    switch (source_->readNextRecord(codeRecord_)) {
      case RecordRead::ok:
        break;
      case RecordRead::endOfFile:
        return fail(DecodeError::endOfFile);
      case RecordRead::failed:
        return fail(DecodeError::readFailed);
    }
    codesTaken_ = 0;
  }
  code = codeRecord_[codesTaken_++];
  return DecodeError::none;
}

DecodeError QuestionDecoder::appendCodeText(std::string& text) {
  uint16_t code = 0;
  if (DecodeError e = nextCode(code); e != DecodeError::none) return e;
  std::array<char, kMaxChainLength> stack;
  int depth = 0;
  unsigned c = code;
  // The test comes last because 0 ends a chain only as a prefix. A code 0 from the question itself
  // is looked up as entry 0.
  do {
    if (c >= unsigned(entryCount_)) return fail(DecodeError::codeOutOfRange);
    // Stops before the 257th entry would be written past the stack, which also ends a chain that
    // loops.
    if (depth == kMaxChainLength) return fail(DecodeError::chainTooLong);
    DictEntry entry = dictEntryAt(dictionary_, int(c));
    // A chain yields its last character first. If code 5 is T with prefix 3, and 3 is A with
    // prefix 0, the stack holds T, A and popping it appends AT.
    stack[depth++] = char(entry.character);
    c = entry.prefix;
  } while (c != 0);
  while (depth > 0 && text.size() < size_t(kMaxCarryLength)) text.push_back(stack[--depth]);
  return DecodeError::none;
}

DecodeError QuestionDecoder::nextTextLine(char marker, std::string& line, bool& endedAtMarker) {
  line.clear();
  endedAtMarker = false;
  if (error_ != DecodeError::none) return error_;
  std::string w = carryText_;
  for (;;) {
    // Runs before the search, even if the carried text already holds a separator. Carried text AB,
    // a carriage return and CD, plus a code for E, gives the line AB and leaves CDE waiting.
    if (DecodeError e = appendCodeText(w); e != DecodeError::none) return e;
    // npos is the largest size_t, so min picks the earlier separator, or npos when neither is
    // there.
    size_t cut = std::min(w.find(kLineSeparator), w.find(marker));
    if (cut == std::string::npos) {
      line += w;
      // Only the line is cut; decoding goes on to the separator, so the excess is dropped and does
      // not spill into the next line.
      if (line.size() > size_t(kAssembledLineLength)) line.resize(kAssembledLineLength);
      w.clear();
      continue;
    }
    endedAtMarker = w[cut] == marker;
    line.append(w, 0, cut);
    if (line.size() > size_t(kAssembledLineLength)) line.resize(kAssembledLineLength);
    carryText_.assign(w, cut + 1, std::string::npos);
    break;
  }
  if (line.size() > size_t(kLineLength)) line.resize(kLineLength);
  return DecodeError::none;
}

DecodeError QuestionDecoder::nextQuestionLine(std::string& line, bool& endedAtMarker) {
  // Checks error_ first so that an earlier error is reported rather than replaced by tooManyLines.
  if (error_ == DecodeError::none && lineCount_[0] == kMaxBlockLines) {
    line.clear();
    endedAtMarker = false;
    return fail(DecodeError::tooManyLines);
  }
  if (DecodeError e = nextTextLine(kBlockEndMarker, line, endedAtMarker); e != DecodeError::none) return e;
  textLines_[0][lineCount_[0]++] = line;
  return DecodeError::none;
}

int QuestionDecoder::blockIndex(char letter) {
  char up = upcase(letter);
  return up >= 'A' && up <= 'D' ? up - 'A' + 1 : -1;
}

DecodeError QuestionDecoder::readRationaleBlock() {
  std::string header;
  bool ended = false;
  if (DecodeError e = nextTextLine(kBlockEndMarker, header, ended); e != DecodeError::none) return e;
  int block = header.empty() ? -1 : blockIndex(header[0]);
  if (block < 0) return fail(DecodeError::badBlockHeader);
  auto& lines = textLines_[block];
  int n = 0;
  // Stays 0 until the block is complete, so a block that fails midway reads as having no lines,
  // although its strings are already overwritten.
  lineCount_[block] = 0;
  // A header that itself ended at the marker skips the loop and leaves a block of 0 lines.
  while (!ended) {
    if (n == kMaxBlockLines) return fail(DecodeError::tooManyLines);
    if (DecodeError e = nextTextLine(kBlockEndMarker, lines[n], ended); e != DecodeError::none) return e;
    ++n;
  }
  lineCount_[block] = n;
  // Counts repeats rather than rejecting them: blocks A, A, B, C leave 2 for A and 0 for D, and
  // decodeQuestion still succeeds.
  ++blockCount_[block];
  return DecodeError::none;
}

DecodeError QuestionDecoder::decodeQuestion(RecordSource& source, const LineSink& onLine) {
  if (DecodeError e = startQuestionText(source); e != DecodeError::none) return e;
  std::string line;
  bool ended = false;
  while (!ended) {
    if (DecodeError e = nextQuestionLine(line, ended); e != DecodeError::none) return e;
    // Lines go out as they are decoded, so the callback may have received several before an error
    // is returned. An empty callback is skipped.
    if (onLine) onLine(line);
  }
  // Four blocks are read in whatever letter order they come.
  for (int i = 0; i < 4; ++i) {
    if (DecodeError e = readRationaleBlock(); e != DecodeError::none) return e;
  }
  return DecodeError::none;
}

const std::string& QuestionDecoder::questionLine(int n) const {
  return n >= 1 && n <= lineCount_[0] ? textLines_[0][n - 1] : kNoLine;
}

int QuestionDecoder::rationaleLineCount(char letter) const {
  // A letter maps to 1 to 4 or -1, so the question part in row 0 cannot be reached through the
  // rationale getters.
  int block = blockIndex(letter);
  return block < 0 ? 0 : lineCount_[block];
}

const std::string& QuestionDecoder::rationaleLine(char letter, int n) const {
  int block = blockIndex(letter);
  return block >= 0 && n >= 1 && n <= lineCount_[block] ? textLines_[block][n - 1] : kNoLine;
}

int QuestionDecoder::blockCount(char letter) const {
  int block = blockIndex(letter);
  return block < 0 ? 0 : blockCount_[block];
}

}  // namespace formats
