// Decoding one question's text from the question file's codes through the
// phrase dictionary, shared by the program and the authoring tools.
//
// The decoder is pure: it reads no file and draws nothing. It pulls 16-byte
// records from a RecordSource the caller has positioned at the question's
// textRecord (the program: its open .QS file; the tools: memory) and reads
// the dictionary from a buffer the caller owns.
//
// Decoded text of one question: the question part (lines separated by a
// carriage return, 13; the last ended by the block-end marker '|'), then four
// rationale blocks, each a header line whose first character, upper-cased, is
// the letter A to D it explains, followed by its lines; the last line of a
// block (or the header itself, for a block without lines) ends with '|'. The
// character 2 inside a line is the highlight switch and stays in the line.
//
// Calling order for one question:
//   setDictionary (once per set), startQuestionText (source at textRecord),
//   nextQuestionLine until endedAtMarker (each line can be shown at once),
//   readRationaleBlock four times.
// decodeQuestion runs that whole sequence with a callback per question line.
//
// Every call returns DecodeError::none on success. Input beyond the limits of
// the format (a code at or beyond the entry count, a chain that loops or runs
// past 256 entries, more than 22 lines in a part, a block header that is not A
// to D, the file ending before the fourth block is complete, a failing source)
// returns the error instead: the question cannot be read. An error sticks:
// every later call returns it until the next startQuestionText. Nothing is
// ever read outside the dictionary buffer, the source's records or the line
// tables.
//
// A program-side RecordSource seeks its open .QS file to the question's
// textRecord once, then reads one 16-byte record per call, mapping a read
// past the end to RecordRead::endOfFile and any other failure to
// RecordRead::failed (keeping the file-error code itself, since that is a
// run-time failure of the program). The decoder reads a record only when it
// needs a further code, so a question whose last code is the file's last
// code never touches the end of the file.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "formats/question_file.h"

namespace formats {

inline constexpr int kMaxBlockLines = 22;        // lines of the question part or of one block
inline constexpr int kAssembledLineLength = 80;  // a line is assembled up to this
inline constexpr int kLineLength = 78;           // and delivered with at most this
inline constexpr int kMaxCarryLength = 255;      // decoded text waiting to be delivered
inline constexpr char kBlockEndMarker = '|';
inline constexpr char kLineSeparator = 13;
inline constexpr char kHighlightSwitch = 2;

enum class DecodeError {
  none,
  notStarted,      // no question has been started (or no dictionary set)
  codeOutOfRange,  // a code at or beyond the dictionary's entry count
  chainTooLong,    // a chain that loops or holds more than 256 entries
  tooManyLines,    // more than 22 lines in the question part or in a block
  badBlockHeader,  // a block header that is empty or does not begin with A to D
  endOfFile,       // the file ended before the fourth block was complete
  readFailed,      // the record source reported a failure
};

// A short English description of an error, for tool output and logs.
const char* describeDecodeError(DecodeError error);

class QuestionDecoder {
 public:
  // Called with each line of the question part as soon as it is decoded.
  using LineSink = std::function<void(const std::string& line)>;

  // Uses the dictionary in buffer (size bytes, entryCount entries). The buffer
  // is not copied and must outlive the decoding. Codes count as valid below
  // the smallest of entryCount, size / 3 and 21,845.
  void setDictionary(const uint8_t* buffer, size_t size, int entryCount);

  // Starts a question: takes source (already at the question's textRecord,
  // kept by reference until the question is done), reads its first record,
  // empties the carried text and forgets the previous question's lines.
  DecodeError startQuestionText(RecordSource& source);

  // Assembles the next line up to a carriage return or marker: decodes exactly
  // one more code each round, keeps the text after the separator for the next
  // call (at most 255 characters waiting), assembles at most 80 characters and
  // delivers at most 78. endedAtMarker tells which separator ended the line.
  DecodeError nextTextLine(char marker, std::string& line, bool& endedAtMarker);

  // The next line of the question part (nextTextLine with '|'), also stored
  // as questionLine(n). A 23rd line is tooManyLines.
  DecodeError nextQuestionLine(std::string& line, bool& endedAtMarker);

  // Reads one rationale block and stores it under its header's letter; a
  // letter read again replaces the earlier block.
  DecodeError readRationaleBlock();

  // The whole calling order for one question.
  DecodeError decodeQuestion(RecordSource& source, const LineSink& onLine);

  // The question decoded last (lines count from 1). Out-of-range requests
  // give 0 lines or an empty string.
  int questionLineCount() const { return lineCount_[0]; }
  const std::string& questionLine(int n) const;
  int rationaleLineCount(char letter) const;
  const std::string& rationaleLine(char letter, int n) const;
  // How many blocks with this letter the question held (0 when missing).
  int blockCount(char letter) const;

 private:
  // The next code of the question, reading the next record only when needed.
  DecodeError nextCode(uint16_t& code);
  // Decodes one code and appends its text to text, which keeps 255 characters.
  DecodeError appendCodeText(std::string& text);
  DecodeError fail(DecodeError error);
  static int blockIndex(char letter);

  const uint8_t* dictionary_ = nullptr;
  int entryCount_ = 0;
  RecordSource* source_ = nullptr;
  DecodeError error_ = DecodeError::notStarted;

  CodeRecord codeRecord_{};
  int codesTaken_ = 0;
  std::string carryText_;
  // Block 0: the question part; blocks 1..4: the rationale blocks A..D.
  std::array<std::array<std::string, kMaxBlockLines>, 5> textLines_;
  std::array<int, 5> lineCount_{};
  std::array<int, 5> blockCount_{};
};

}  // namespace formats
