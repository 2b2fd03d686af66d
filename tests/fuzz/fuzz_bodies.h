// The bodies of the fuzz targets: each takes one arbitrary input, feeds it to
// a loader or decoder and checks what must hold for any input. A fault shows
// as a sanitizer report or a failed check; a body returns 0.
//
// The libFuzzer targets call them, and the corpus replay test feeds them the
// saved inputs in the ordinary build, so one body serves both.
//
// Inputs that hold two files (dictionary and question file, .win and .wlb,
// .str and .txt) start with the length of the first as 4 bytes
// little-endian; the rest is the second file (see splitInput).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Body = int (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the folder of its corpus: tests/fuzz/corpus/<name>/
  Body body;
};

// A failed check calls the handler (which may throw to end the input), then
// aborts when it returns; no handler: it reports on standard error and aborts.
using CheckFailureHandler = void (*)(const std::string& what);
void setCheckFailureHandler(CheckFailureHandler handler);
[[noreturn]] void checkFailed(const char* condition, int line);

// Every target, in a fixed order.
const std::vector<Target>& targets();

// HEADER: every whole 107-byte record decoded; decode(encode(decode(r)))
// gives the same entry.
int catalogueBody(const uint8_t* data, size_t size);

// The status file: a record that decodes encodes back to the same bytes.
int statusBody(const uint8_t* data, size_t size);

// Dictionary and question file: [entry count, 2 bytes][first record, 2
// bytes, signed] [dictionary length, 4 bytes][dictionary][question file].
// Decodes up to 16 questions one after the other from the first record.
int questionBody(const uint8_t* data, size_t size);

// Window library files through the format readers: the index, each entry's
// image, the whole library, and a library that reads is rebuilt and read again.
int windowFormatBody(const uint8_t* data, size_t size);

// Window library files written to a directory and opened by the program's
// window library (headless machine): every indexed name taken with
// get_window and put on the screen.
int windowLibraryBody(const uint8_t* data, size_t size);

// Menu files: decodeMenuFiles and loadMenuBuffers into buffers of exactly
// the program's sizes, for both menus; a menu that decodes is rebuilt and
// decodes to the same tree.
int menuBody(const uint8_t* data, size_t size);

// Markup strings: [attribute byte][text]. convertMarkup and the window
// library's makecomstring on the same text give the same cells and marks.
int markupBody(const uint8_t* data, size_t size);

// Carrying a status over to a new delivery: [old count, 2 bytes][new count,
// 2 bytes][old status, 12,411 bytes][new status, 12,411 bytes]. The result
// holds each delivered question once with consistent numbers.
int upgradeBody(const uint8_t* data, size_t size);

// Two files framed in one input: the first 4 bytes (little-endian) give the
// length of the first file, cut to what follows; the rest is the second.
struct Split {
  const uint8_t* first;
  size_t firstSize;
  const uint8_t* second;
  size_t secondSize;
};
Split splitInput(const uint8_t* data, size_t size);

}  // namespace fuzz
