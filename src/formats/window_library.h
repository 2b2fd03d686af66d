// Window libraries: NAME.win (an index of 20-byte records whose entries form
// an implicit binary search tree of window names) and NAME.wlb (window images
// in 16-byte records). A window image is the window's descriptor and cells
// exactly as the program holds it in memory, optionally stored packed (one
// character byte per cell, all in the window's attribute).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/markup.h"

namespace formats {

inline constexpr int kIndexRecordSize = 20;
inline constexpr int kImageRecordSize = 16;
inline constexpr int kMaxWindowNameLength = 12;
inline constexpr int kWindowHeaderSize = 11;
inline constexpr int kMaxImageRecords = 32768;  // record numbers are signed 16-bit

// Bits of a window's flags word; bits 8-15 hold its attribute byte.
inline constexpr uint16_t kBorderStyleMask = 0x0007;
inline constexpr uint16_t kTemporaryFlag = 0x0008;
inline constexpr uint16_t kDisposableFlag = 0x0010;
inline constexpr uint16_t kOnScreenFlag = 0x0020;

struct SavePoint {
  uint8_t column = 0;  // relative to the interior; 0,0 is a free point
  uint8_t row = 0;
  bool operator==(const SavePoint&) const = default;
};

// One window image, unpacked.
struct WindowImage {
  uint8_t width = 1;   // border included, 1..80
  uint8_t height = 1;  // border included, 1..25
  uint8_t left = 1;
  uint8_t top = 1;
  uint8_t cursorColumn = 1;
  uint8_t cursorRow = 1;
  uint8_t cursorSize = 0;
  uint16_t flags = 0;
  std::vector<SavePoint> savePoints;  // at most 255
  std::vector<Cell> cells;            // width x height, row by row
  std::vector<uint8_t> extra;         // at most 255 bytes after the cells

  int borderStyle() const { return flags & kBorderStyleMask; }
  uint8_t attribute() const { return uint8_t(flags >> 8); }
  int interiorWidth() const { return borderStyle() ? width - 2 : width; }
  int interiorHeight() const { return borderStyle() ? height - 2 : height; }
  // The memory the loaded window occupies: 11 + 2p + 2wh + extra.
  size_t recordSize() const {
    return kWindowHeaderSize + 2 * savePoints.size() + 2 * cells.size() + extra.size();
  }
};

struct IndexHeader {
  uint8_t unused0[2] = {0, 0};
  int16_t count = 0;  // n: index entries in records 1..n
  uint8_t unused1[16] = {};
};

struct IndexEntry {
  std::string name;    // 0..12 characters, lower case
  int16_t start = 0;   // first 16-byte record of the image in .wlb
  uint16_t size = 0;   // bytes of memory of the loaded window
  int16_t count = 0;   // 16-byte records to read
  uint8_t packed = 0;  // 1: one byte per cell
};

struct NamedWindow {
  std::string name;
  WindowImage image;
};

// Byte-exact conversions of index records (20 bytes each). decodeIndexEntry
// takes a name length beyond 12 as 12; readWindowIndex reports it.
void encodeIndexHeader(const IndexHeader& header, uint8_t* out);
IndexHeader decodeIndexHeader(const uint8_t* in);
void encodeIndexEntry(const IndexEntry& entry, uint8_t* out);
IndexEntry decodeIndexEntry(const uint8_t* in);

// The unpacked record bytes of an image (recordSize() bytes). The caller
// keeps the vectors within their limits (checkWindowImage).
std::vector<uint8_t> encodeWindowImage(const WindowImage& image);

// Checks the limits an image must keep: sizes 1..80 x 1..25 (3 x 3 at least
// with a border), cells = w x h, at most 255 save points and extra bytes.
// False with the reason otherwise.
bool checkWindowImage(const WindowImage& image, std::string& error);

// True when every cell has the window's attribute, so the image may be packed.
bool isPackable(const WindowImage& image);

// The image as stored in .wlb: whole 16-byte records, with the index fields
// that go with it. The extra bytes are raised where needed so that
// count x 16 never exceeds size (the padding of the last record counts as
// extra); fails when that would need more than 255 extra bytes.
struct StoredImage {
  std::vector<uint8_t> records;  // count x 16 bytes
  uint16_t size = 0;
  int16_t count = 0;
  uint8_t packed = 0;
};
bool storeWindowImage(const WindowImage& image, StoredImage& stored, std::string& error);

// Reads an unpacked record (a window's memory: header, points, cells, extra)
// of size bytes; fails unless size = 11 + 2p + 2wh + extra.
bool decodeWindowImage(const uint8_t* record, size_t size, WindowImage& image, std::string& error);

// Loads an image the way the program does (reads count records from start
// into a block of size bytes, unpacks), after checking everything the
// program relies on: the records lie inside the file, count x 16 <= size,
// size matches the header, the data read covers header, points and cells,
// the shape is one the program loads (as checkWindowImage).
bool loadWindowImage(const IndexEntry& entry, const uint8_t* wlb, size_t wlbSize, WindowImage& image,
                     std::string& error);

// The key a name is looked up by: cut to 12 characters, A-Z made a-z.
std::string windowNameKey(std::string_view name);

// Builds both files from a list of windows. Names must be 1..12 characters
// long and unique once made lower case (they are stored lower case). The index
// is the sorted names laid out as an implicit search tree.
bool buildWindowLibrary(const std::vector<NamedWindow>& windows, std::vector<uint8_t>& win,
                        std::vector<uint8_t>& wlb, std::string& error);

// Reads and checks an index: whole records, n in 0..16383 and inside the
// file, names of at most 12 characters in lower case and in search-tree
// order. Entries come back in index order (entries[0] is position 1).
bool readWindowIndex(const uint8_t* win, size_t winSize, std::vector<IndexEntry>& entries,
                     std::string& error);

// The program's search: position 1..n of the entry the name finds, 0 if none.
int findWindowEntry(const std::vector<IndexEntry>& entries, std::string_view name);

// Reads a whole library, windows sorted by name. Errors name the window.
bool readWindowLibrary(const uint8_t* win, size_t winSize, const uint8_t* wlb, size_t wlbSize,
                       std::vector<NamedWindow>& windows, std::string& error);

}  // namespace formats
