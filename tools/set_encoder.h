// The phrase dictionary and the codes of a question set: a dictionary grown
// for the set's own text, and the parse with the fewest codes against it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/dictionary.h"

namespace authoring {

// A set's dictionary and, per question, the codes of its text (without the
// filler codes that complete its last record).
struct EncodedSet {
  std::vector<formats::DictEntry> entries;
  std::vector<std::vector<uint16_t>> questionCodes;
  uint16_t fillerCode = 0;  // fills the last record of each question
};

// Bytes the set occupies: 3 per dictionary entry plus 16 per question-file
// record (each question starts on a record of its own).
size_t storedBytes(const EncodedSet& set);

// The decoded text of one code of set.
std::string codeText(const EncodedSet& set, uint16_t code);

// Encodes the plain texts of a set's questions (code page 437 bytes, lines
// separated by 13 and blocks ended by '|', lines of at most 78 characters).
// The dictionary starts from the substrings that recur in the texts and is
// pruned and grown by what the parse with the fewest codes actually gains
// from each entry. Every entry holds at most two separators, and the parse
// never leaves the decoder more than a line behind nor behind at the end, so
// the decoder uses exactly the question's codes and never carries more than
// three lines' worth of text. Uses a few threads; the
// result does not depend on them and is the same for the same texts. Fails
// (with the reason in error) only when no dictionary within 21,845 entries
// was found, which cannot happen for texts of bytes.
bool encodeQuestionTexts(const std::vector<std::string>& texts, EncodedSet& out, std::string& error);

// The plain LZW build, for comparison: starts from the characters that occur,
// parses greedily and adds each match extended by the next character until
// the dictionary is full. Respects the chain limit; not a format for delivery.
EncodedSet lzwGreedyEncode(const std::vector<std::string>& texts);

}  // namespace authoring
