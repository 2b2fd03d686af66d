/*
 * Runs arbitrary bytes through the format readers, the window library and the status upgrade, and
 * checks properties that must hold whatever the bytes are. Input that a reader refuses ends a body
 * early or skips a step; accepted input is held to stricter checks, often by encoding it and
 * reading it again. Bodies for paired files cut their input with splitInput. Those that run the
 * window library hold a Machine, which turns a program halt into a Halted exception that the body
 * catches. A broken property goes through FUZZ_CHECK to checkFailed and the one handler shared by
 * the bodies.
 */
#include "fuzz_bodies.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "formats/catalogue.h"
#include "formats/markup.h"
#include "formats/menu_file.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "formats/status_file.h"
#include "formats/window_library.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "upgrade_status.h"
#include "winlib/winlib.h"

// A property every input must keep.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) ::fuzz::checkFailed(#condition, __LINE__); \
  } while (0)

namespace fuzz {

namespace {

CheckFailureHandler failureHandler = nullptr;

// Little-endian on any host. The bytes are widened before the shift, because a top byte of 128 or
// more shifted by 24 would not fit in an int. The bytes 4, 1, 0, 0 give 260.
uint32_t read32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Compares decoded fields, so two raw records with different bytes that decode alike count as
// equal.
bool sameEntry(const formats::CatalogueEntry& a, const formats::CatalogueEntry& b) {
  return a.setTitle == b.setTitle && a.sectionCode == b.sectionCode && a.dictFileName == b.dictFileName &&
         a.dictEntryCount == b.dictEntryCount && a.questionCount == b.questionCount;
}

// Everything of an image but the extra bytes, which storing may raise.
bool sameImage(const formats::WindowImage& a, const formats::WindowImage& b) {
  return a.width == b.width && a.height == b.height && a.left == b.left && a.top == b.top &&
         a.cursorColumn == b.cursorColumn && a.cursorRow == b.cursorRow && a.cursorSize == b.cursorSize &&
         a.flags == b.flags && a.savePoints == b.savePoints && a.cells == b.cells;
}

// The key of an item that opens a sub-menu is never returned, so only final
// choices' keys count.
bool sameTree(const std::vector<formats::MenuNode>& a, const std::vector<formats::MenuNode>& b) {
  // The sizes must match first, as the loop indexes b by the positions of a.
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    bool final = a[k].children.empty();
    if (a[k].label != b[k].label || a[k].description != b[k].description ||
        (final && a[k].keyCode != b[k].keyCode) || !sameTree(a[k].children, b[k].children))
      return false;
  }
  return true;
}

// An empty list has depth 0, so a flat menu gives 1 and a menu with one level of sub-menus gives
// 2.
int treeDepth(const std::vector<formats::MenuNode>& nodes) {
  int deepest = 0;
  for (const auto& n : nodes) deepest = std::max(deepest, treeDepth(n.children));
  return nodes.empty() ? 0 : deepest + 1;
}

// The window library's run-time failures end the program through halt; here
// they end the input instead.
struct Halted {
  int code;
};
// Throwing unwinds out of the library call into the body's catch, so the process survives for the
// next input.
void throwHalt(int code) { throw Halted{code}; }

// A directory on drive C: (the start directory) for the library files,
// removed when the process ends.
const std::string& libraryDirectory() {
  // The process id keeps fuzzers running side by side out of each other's files.
  static const std::string name = "fuzzwl_" + std::to_string(::getpid());
  // A static initializer runs once, so the directory is made and the exit handler registered on
  // the first call only. name is complete before the handler is registered, so at exit the handler
  // runs before name is destroyed.
  static const bool made = [] {
    std::filesystem::create_directories(std::filesystem::path(pc::dos::driveRoot('C')) / name);
    std::atexit([] {
      // The error_code form does not throw on a file system error; an exception leaving an exit
      // handler would terminate the process.
      std::error_code ignored;
      std::filesystem::remove_all(std::filesystem::path(pc::dos::driveRoot('C')) / name, ignored);
    });
    return true;
  }();
  (void)made;
  return name;
}

void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  // Truncation matters because the same names are written again for later inputs: a shorter file
  // must not keep the tail of a longer one. The stream closes on return, so the library then finds
  // the whole file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// A fresh headless machine with the window library reset, as at start-up.
void freshMachine() {
  pc::headless::start();
  // Set before the reset, so a halt during the reset is thrown as well.
  pc::setHaltInterceptor(&throwHalt);
  winlib::reset_screen();
}

void releaseMachine() {
  winlib::drop_library();
  pc::setHaltInterceptor(nullptr);
}

// Holds a fresh machine for one input and releases it however the input ends.
struct Machine {
  Machine() { freshMachine(); }
  ~Machine() { releaseMachine(); }
  // A copy would release the machine twice.
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
};

}  // namespace

void setCheckFailureHandler(CheckFailureHandler handler) { failureHandler = handler; }

// The handler gets the text of the condition with its place in this file. It may leave by an
// exception; if it returns, the message still goes to standard error and the process aborts, so
// control does not come back to the check.
void checkFailed(const char* condition, int line) {
  std::string what = std::string(condition) + " (fuzz_bodies.cpp:" + std::to_string(line) + ")";
  if (failureHandler) failureHandler(what);
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

Split splitInput(const uint8_t* data, size_t size) {
  // Too short to hold the length field: both files are empty, with pointers that stay within the
  // input.
  if (size < 4) return Split{data, 0, data + size, 0};
  // The stored length can be anything up to 32 bits, so it is cut to what follows it. With 10
  // bytes of input a length of 100 gives files of 6 and 0 bytes, and a length of 2 gives 2 and 4.
  size_t first = std::min<size_t>(read32(data), size - 4);
  return Split{data + 4, first, data + 4 + first, size - 4 - first};
}

int catalogueBody(const uint8_t* data, size_t size) {
  // A tail shorter than a record is left out.
  for (size_t at = 0; at + formats::kCatalogueRecordSize <= size; at += formats::kCatalogueRecordSize) {
    formats::CatalogueEntry entry = formats::decodeCatalogueEntry(data + at);
    FUZZ_CHECK(entry.setTitle.size() <= 60);
    FUZZ_CHECK(entry.sectionCode.size() <= 20 && entry.dictFileName.size() <= 20);
    // The round trip is compared after decoding, so the encoder need not reproduce the input's
    // exact bytes.
    auto again = formats::encodeCatalogueEntry(entry);
    FUZZ_CHECK(sameEntry(formats::decodeCatalogueEntry(again.data()), entry));
  }
  return 0;
}

int statusBody(const uint8_t* data, size_t size) {
  formats::StatusFile status;
  std::string error;
  bool ok = formats::decodeStatus(data, size, status, error);
  // Length is the only permitted reason to refuse: any content of the right size must decode.
  FUZZ_CHECK(ok == (size == size_t(formats::kStatusFileSize)));
  if (!ok) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  std::array<uint8_t, formats::kStatusFileSize> bytes{};
  formats::encodeStatus(status, bytes);
  // Reading this many bytes of data is in range, because the check above tied success to the exact
  // size.
  FUZZ_CHECK(std::equal(bytes.begin(), bytes.end(), data));
  return 0;
}

int questionBody(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  // The count is taken from the input independently of the dictionary's real length, so it may
  // promise more entries than there are.
  int entryCount = read16(data);
  // Signed, so the bytes 255, 255 ask for record -1 and the source meets negative positions too.
  int firstRecord = int16_t(read16(data + 2));
  Split files = splitInput(data + 4, size - 4);
  // The dictionary in a buffer of its own exact size, so a read past it shows.
  std::unique_ptr<uint8_t[]> dictionary(new uint8_t[std::max<size_t>(files.firstSize, 1)]);
  std::copy(files.first, files.first + files.firstSize, dictionary.get());
  // The question file gets its own buffer for the same reason. The real size is what is passed on,
  // so the spare byte of an empty file is not counted as content.
  std::unique_ptr<uint8_t[]> questions(new uint8_t[std::max<size_t>(files.secondSize, 1)]);
  std::copy(files.second, files.second + files.secondSize, questions.get());

  // One decoder serves the whole run, so what one question leaves behind in it is present when the
  // next is decoded.
  formats::QuestionDecoder decoder;
  decoder.setDictionary(dictionary.get(), files.firstSize, entryCount);
  int record = firstRecord;
  for (int question = 0; question < 16; ++question) {
    formats::MemoryRecordSource source(questions.get(), files.secondSize, record);
    int lines = 0;
    formats::DecodeError error = decoder.decodeQuestion(source, [&](const std::string& line) {
      ++lines;
      FUZZ_CHECK(line.size() <= size_t(formats::kLineLength));
    });
    // These limits are checked before the error is looked at: a decode that fails halfway must
    // also leave counts and lines that can be read within bounds.
    FUZZ_CHECK(lines <= formats::kMaxBlockLines);
    FUZZ_CHECK(decoder.questionLineCount() <= formats::kMaxBlockLines);
    for (char letter : {'A', 'B', 'C', 'D'}) {
      int count = decoder.rationaleLineCount(letter);
      FUZZ_CHECK(count >= 0 && count <= formats::kMaxBlockLines);
      for (int n = 1; n <= count; ++n)
        FUZZ_CHECK(decoder.rationaleLine(letter, n).size() <= size_t(formats::kLineLength));
    }
    // A text is required for the success value too.
    FUZZ_CHECK(formats::describeDecodeError(error) != nullptr);
    if (error != formats::DecodeError::none) break;
    // The next question starts in the record after the last one read.
    record = source.nextRecord();
  }
  return 0;
}

int windowFormatBody(const uint8_t* data, size_t size) {
  Split files = splitInput(data, size);
  std::vector<formats::IndexEntry> entries;
  std::string error;
  if (formats::readWindowIndex(files.first, files.firstSize, entries, error)) {
    for (size_t p = 1; p <= entries.size(); ++p) {
      // Positions count from 1. Two entries of the same name would both be found at one position,
      // so this also demands that an accepted index has no duplicate names.
      FUZZ_CHECK(formats::findWindowEntry(entries, entries[p - 1].name) == int(p));
      formats::WindowImage image;
      // One unreadable image does not end the loop; the other entries are still tried.
      if (formats::loadWindowImage(entries[p - 1], files.second, files.secondSize, image, error)) {
        FUZZ_CHECK(formats::checkWindowImage(image, error));
        FUZZ_CHECK(image.recordSize() <= entries[p - 1].size);
      }
    }
  }
  std::vector<formats::NamedWindow> windows;
  if (!formats::readWindowLibrary(files.first, files.firstSize, files.second, files.secondSize, windows,
                                  error))
    return 0;
  std::vector<uint8_t> win, wlb;
  // The builder may refuse a library that the reader accepted. Only what it does build has to read
  // back, with the same windows in the same order.
  if (!formats::buildWindowLibrary(windows, win, wlb, error)) return 0;
  std::vector<formats::NamedWindow> again;
  FUZZ_CHECK(formats::readWindowLibrary(win.data(), win.size(), wlb.data(), wlb.size(), again, error));
  FUZZ_CHECK(again.size() == windows.size());
  for (size_t k = 0; k < windows.size(); ++k)
    FUZZ_CHECK(again[k].name == windows[k].name && sameImage(again[k].image, windows[k].image));
  return 0;
}

int windowLibraryBody(const uint8_t* data, size_t size) {
  Split files = splitInput(data, size);
  const std::string& dir = libraryDirectory();
  std::filesystem::path root = std::filesystem::path(pc::dos::driveRoot('C')) / dir;
  writeFile(root / "lib.win", files.first, files.firstSize);
  writeFile(root / "lib.wlb", files.second, files.secondSize);

  // The names to ask for: those the index records hold, and two it lacks.
  std::vector<std::string> names;
  if (files.firstSize >= size_t(formats::kIndexRecordSize)) {
    int count = formats::decodeIndexHeader(files.first).count;
    // The count comes straight from the header; a negative one skips the loop. The cap also keeps
    // the window table from filling, since the loop below discards nothing: 48 indexed names, the
    // two extra ones and the base window make 51 of 64 slots.
    for (int p = 1; p <= std::min(count, 48); ++p) {
      size_t at = size_t(p) * formats::kIndexRecordSize;
      // Record 0 is the header, so entry p starts at p record lengths. A count larger than the
      // file ends here at the first incomplete record.
      if (at + formats::kIndexRecordSize > files.firstSize) break;
      names.push_back(formats::decodeIndexEntry(files.first + at).name);
    }
  }
  names.push_back("");
  names.push_back("nosuchwindow");
  // The images the format reader accepts: the program must load them alike.
  std::map<std::string, formats::WindowImage> readable;
  std::vector<formats::IndexEntry> entries;
  std::string error;
  if (formats::readWindowIndex(files.first, files.firstSize, entries, error)) {
    for (const formats::IndexEntry& entry : entries) {
      formats::WindowImage image;
      if (!formats::loadWindowImage(entry, files.second, files.secondSize, image, error)) continue;
      // The program also refuses a window with a border smaller than 3 x 3,
      // which the format reader lets through.
      if (image.borderStyle() != 0 && (image.width < 3 || image.height < 3)) continue;
      readable[entry.name] = image;
    }
  }

  // Declared outside the try block, so the machine is still held while Halted is caught and is
  // released on return.
  Machine machine;
  try {
    if (winlib::open_library(dir + "\\lib")) {
      for (const std::string& name : names) {
        // A report waits for Enter.
        pc::headless::script("Enter Enter Enter");
        // 0 names no window, so finding it here after the call means that nothing was loaded.
        winlib::WindowId id = 0;
        winlib::get_window(name, id);
        auto known = readable.find(name);
        // The check goes one way: the program must load what the format reader accepts, but it may
        // also load an image that the reader refuses.
        FUZZ_CHECK(id != 0 || known == readable.end());
        if (id == 0) continue;
        const winlib::WindowRecord* record = winlib::window_record(id);
        FUZZ_CHECK(record != nullptr);
        if (known != readable.end()) {
          const formats::WindowImage& image = known->second;
          FUZZ_CHECK(record->width() == image.width && record->height() == image.height);
          // The program moves a window stored off the screen onto it.
          FUZZ_CHECK(record->left() == std::clamp(int(image.left), 1, 81 - image.width));
          // The upper limit keeps the last row on row 25: a window 10 rows high stored at top 20
          // belongs at 16, covering rows 16 to 25.
          FUZZ_CHECK(record->top() == std::clamp(int(image.top), 1, 26 - image.height));
          FUZZ_CHECK(record->flags() == image.flags && record->point_count() == int(image.savePoints.size()));
          FUZZ_CHECK(size_t(record->size) == image.recordSize());
          // Indexing the image by the record's cell count relies on the equal width and height
          // checked above.
          for (int k = 0; k < record->cell_count(); ++k)
            FUZZ_CHECK(record->cell(k) == image.cells[size_t(k)]);
        }
        // Zero for left and top leaves the window at its stored place.
        winlib::set_window(id, 0, 0);
        winlib::hide_window(id);
      }
    }
  } catch (const Halted&) {
    // A run-time failure of the file layer: the program would end here.
  }
  return 0;
}

int menuBody(const uint8_t* data, size_t size) {
  Split files = splitInput(data, size);
  // The same bytes are tried against both sets of limits, as a menu too large for one may fit the
  // other.
  for (const formats::MenuLimits& limits : {formats::kQtMenuLimits, formats::kQsMenuLimits}) {
    std::vector<formats::MenuNode> tree;
    std::string error;
    bool decoded = formats::decodeMenuFiles(files.first, files.firstSize, files.second, files.secondSize,
                                            limits, tree, error);
    // Buffers of exactly the program's sizes.
    std::unique_ptr<formats::MenuItem[]> items(new formats::MenuItem[size_t(limits.maxItems)]);
    std::unique_ptr<uint8_t[]> text(new uint8_t[size_t(limits.maxTextBytes)]);
    // -1 lies outside the ranges checked below, so a loader that reports success without setting
    // these is caught.
    int itemCount = -1, textLength = -1;
    bool loaded = formats::loadMenuBuffers(files.first, files.firstSize, files.second, files.secondSize,
                                           limits, items.get(), limits.maxItems, text.get(),
                                           limits.maxTextBytes, itemCount, textLength, error);
    // The two loaders must agree on which files are acceptable, and not only on their content.
    FUZZ_CHECK(loaded == decoded);
    if (!decoded) continue;
    FUZZ_CHECK(itemCount >= 1 && itemCount <= limits.maxItems);
    FUZZ_CHECK(textLength >= 1 && textLength <= limits.maxTextBytes);
    FUZZ_CHECK(!tree.empty() && treeDepth(tree) <= formats::kMaxMenuLevels);
    formats::MenuFiles rebuilt;
    // A tree the builder refuses is no failure; the next set of limits is tried.
    if (!formats::buildMenuFiles(tree, rebuilt, error)) continue;
    // The decoder takes file bytes, so the rebuilt items are encoded into a file image first.
    std::vector<uint8_t> str(rebuilt.items.size() * formats::kMenuItemSize);
    for (size_t k = 0; k < rebuilt.items.size(); ++k)
      formats::encodeMenuItem(rebuilt.items[k], str.data() + k * formats::kMenuItemSize);
    // The rebuilt files share equal strings, so they are never larger.
    std::vector<formats::MenuNode> again;
    // The braced limits stand inside the call's parentheses, so their commas do not split the
    // macro's argument.
    FUZZ_CHECK(formats::decodeMenuFiles(str.data(), str.size(), rebuilt.text.data(), rebuilt.text.size(),
                                        formats::MenuLimits{"rebuilt", 255, 65535}, again, error));
    FUZZ_CHECK(sameTree(again, tree));
  }
  return 0;
}

int markupBody(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  uint8_t wanted = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  formats::MarkupResult whole = formats::convertMarkup(text, wanted);
  // A point counts from 1 and may lie just past the last cell: 10 cells allow points 1 to 11.
  for (int point : whole.points) FUZZ_CHECK(point >= 1 && size_t(point) <= whole.cells.size() + 1);
  FUZZ_CHECK(whole.error == 0 || (whole.error >= 3 && whole.error <= 7));
  // The width has to match only for text without an error.
  FUZZ_CHECK(formats::markupWidth(text) == whole.cells.size() || whole.error != 0);

  // The window library converts the first 255 characters with the current
  // window's attribute.
  Machine machine;
  try {
    // Splits the attribute byte into its parts: 143 keeps the low four bits and the top bit, and
    // the three bits between are the background. For 158 that is foreground 142 and background 1.
    winlib::reset_base_window(0, 4, wanted & 143, (wanted >> 4) & 7);
    // Read back from the window, so that the expected cells are made with the attribute the
    // library really uses.
    uint8_t attribute = winlib::current_attr();
    std::string_view counted = text.substr(0, size_t(winlib::kMaxMarkupLength));
    formats::MarkupResult expected = formats::convertMarkup(counted, attribute);
    std::array<winlib::Cell, winlib::kMaxLineCells> cells{};
    int count = -1;
    // Taken before the call, because only the rise in the number of bells tells whether this text
    // caused an error report.
    int bells = pc::headless::bells();
    // One key is supplied, enough for a single report that waits for Enter.
    pc::headless::script("Enter");
    winlib::makecomstring(counted, cells.data(), count);
    FUZZ_CHECK(count >= 0 && count <= winlib::kMaxLineCells);
    FUZZ_CHECK(size_t(count) == expected.cells.size());
    FUZZ_CHECK(std::equal(expected.cells.begin(), expected.cells.end(), cells.begin()));
    // Sets, because a mark is only on or off at a position: a point that occurs twice in the list
    // shows as one mark.
    std::set<int> marks, points(expected.points.begin(), expected.points.end());
    for (int k = 1; k <= winlib::kPointMarkPositions; ++k)
      if (winlib::point_marks[size_t(k)]) marks.insert(k);
    FUZZ_CHECK(marks == points);
    // Checked both ways: an error must sound the bell, and text without an error must not.
    FUZZ_CHECK((pc::headless::bells() > bells) == (expected.error != 0));
  } catch (const Halted&) {
    // A halt counts as a failure here, unlike in windowLibraryBody. A string literal is not null,
    // so its negation is false and the check fails with the literal as its message.
    FUZZ_CHECK(!"makecomstring waited for more than one Enter");
  }
  return 0;
}

int upgradeBody(const uint8_t* data, size_t size) {
  const size_t record = formats::kStatusFileSize;
  // Two counts and two whole status records: 24,826 bytes. Anything beyond them is ignored.
  if (size < 4 + 2 * record) return 0;
  // Either count can be up to 65,535. The loop and the offsets below rely on upgradeStatus
  // refusing a count that does not fit the question table.
  int oldCount = read16(data), newCount = read16(data + 2);
  formats::StatusFile old, fresh, out;
  std::string error;
  // Must succeed, since the length passed is exactly that of a status record and decoding depends
  // on nothing else.
  FUZZ_CHECK(formats::decodeStatus(data + 4, record, old, error));
  FUZZ_CHECK(formats::decodeStatus(data + 4 + record, record, fresh, error));
  authoring::UpgradeCounts counts;
  if (!authoring::upgradeStatus(old, oldCount, fresh, newCount, out, counts, error)) return 0;
  // Going from 50 questions to 60 with 45 kept means 15 added and 5 dropped.
  FUZZ_CHECK(counts.kept + counts.added == newCount && counts.kept + counts.dropped == oldCount);
  // The new delivery's questions, each once; the records behind it untouched.
  std::multiset<int> delivered, upgraded;
  // A plain set, so a number given out twice makes it smaller than newCount.
  std::set<int> numbers;
  for (int k = 0; k < newCount; ++k) {
    const formats::QuestionRecord& q = out.questions[size_t(k)];
    delivered.insert(fresh.questions[size_t(k)].originalNumber);
    upgraded.insert(q.originalNumber);
    numbers.insert(q.number);
    // Without shuffling a question is shown under its original number.
    if (!old.shuffled) FUZZ_CHECK(q.number == q.originalNumber);
    // Kept questions come first in the result, added ones from position counts.kept on. For a kept
    // one, correct must be 1 exactly when the answer is a letter from A to D equal to the key, so
    // an unanswered question counts as 0. Added ones are exempt.
    FUZZ_CHECK(q.correct == (q.answer >= 'A' && q.answer <= 'D' && q.answer == q.key ? 1 : 0) ||
               k >= counts.kept);
  }
  // Multisets compare how often a number occurs, so a lost or doubled question shows even when the
  // delivery itself repeats an original number.
  FUZZ_CHECK(delivered == upgraded);
  // As many different numbers as questions, the lowest 1 and the highest newCount, can only be 1
  // to newCount in some order. For three questions 1, 3, 3 fails on the size and 1, 2, 4 on the
  // highest.
  if (old.shuffled) FUZZ_CHECK(int(numbers.size()) == newCount && *numbers.begin() == 1 &&
                               *numbers.rbegin() == newCount);
  std::array<uint8_t, formats::kStatusFileSize> a{}, b{};
  formats::encodeStatus(out, a);
  formats::encodeStatus(fresh, b);
  // Compares the encoded bytes from the first record after the delivered questions to the end of
  // the question table; what follows the table is not compared.
  FUZZ_CHECK(std::equal(a.begin() + newCount * formats::kQuestionRecordSize,
                        a.begin() + formats::kQuestionTableSize,
                        b.begin() + newCount * formats::kQuestionRecordSize));
  return 0;
}

const std::vector<Target>& targets() {
  // Static, so the returned reference stays good after the call. A new body must be entered here
  // to be reached through the list.
  static const std::vector<Target> all = {
      {"catalogue", catalogueBody},         {"status", statusBody},
      {"question", questionBody},           {"window_format", windowFormatBody},
      {"window_library", windowLibraryBody}, {"menu", menuBody},
      {"markup", markupBody},                {"upgrade", upgradeBody},
  };
  return all;
}

}  // namespace fuzz
