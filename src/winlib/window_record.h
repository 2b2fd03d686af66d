// A window's image and descriptor: one block of bytes, laid out exactly as
// the image is stored in a library's .wlb file.
//
//   0 width  1 height  2 left  3 top  4 cursor column  5 cursor row
//   6 cursor size  7 extra bytes  8-9 flags word (little-endian)
//   10 save point count p  11.. p column/row pairs, then width*height cells
//   (character byte, attribute byte), then the extra bytes.
#pragma once
#include <cstdint>
#include <memory>

#include "winlib/cell.h"

namespace winlib {

namespace rec {
inline constexpr int kWidth = 0;
inline constexpr int kHeight = 1;
inline constexpr int kLeft = 2;
inline constexpr int kTop = 3;
inline constexpr int kCursorColumn = 4;
inline constexpr int kCursorRow = 5;
inline constexpr int kCursorSize = 6;
inline constexpr int kExtraBytes = 7;
inline constexpr int kFlags = 8;
inline constexpr int kPointCount = 10;
inline constexpr int kPoints = 11;
inline constexpr int kHeaderSize = 11;
}  // namespace rec

// Bits of the flags word; the high byte is the window's attribute byte.
inline constexpr uint16_t kBorderStyleMask = 0x0007;
inline constexpr uint16_t kTemporaryBit = 0x0008;
inline constexpr uint16_t kDisposableBit = 0x0010;
inline constexpr uint16_t kOnScreenBit = 0x0020;

// The block size a window of this shape occupies: 11 + 2p + 2wh + extra.
constexpr int record_size(int width, int height, int points, int extra) {
  return rec::kHeaderSize + 2 * points + 2 * width * height + extra;
}

struct WindowRecord {
  std::unique_ptr<uint8_t[]> bytes;
  int size = 0;  // bytes in the block

  uint8_t& at(int offset) { return bytes[offset]; }
  uint8_t at(int offset) const { return bytes[offset]; }

  int width() const { return bytes[rec::kWidth]; }
  int height() const { return bytes[rec::kHeight]; }
  int left() const { return bytes[rec::kLeft]; }
  int top() const { return bytes[rec::kTop]; }
  int right() const { return left() + width() - 1; }
  int bottom() const { return top() + height() - 1; }
  uint16_t flags() const { return uint16_t(bytes[rec::kFlags] | (bytes[rec::kFlags + 1] << 8)); }
  void set_flags(uint16_t flags) {
    bytes[rec::kFlags] = uint8_t(flags);
    bytes[rec::kFlags + 1] = uint8_t(flags >> 8);
  }
  uint8_t attr() const { return bytes[rec::kFlags + 1]; }
  int border_style() const { return flags() & kBorderStyleMask; }
  bool framed() const { return border_style() != 0; }
  bool on_screen() const { return (flags() & kOnScreenBit) != 0; }
  int point_count() const { return bytes[rec::kPointCount]; }
  // Save point k (1..p): its column byte; the row byte follows.
  uint8_t* point(int k) { return &bytes[rec::kPoints + 2 * (k - 1)]; }
  int cells_offset() const { return rec::kPoints + 2 * point_count(); }
  int cell_count() const { return width() * height(); }
  // True when the block holds all width*height cells (not so for the base window).
  bool has_cells() const { return bytes && cells_offset() + 2 * cell_count() <= size; }

  // Cell number index (row-major from the top-left corner); out-of-block
  // indexes read 0 and are not written.
  Cell cell(int index) const;
  void set_cell(int index, Cell cell);
  // The index of screen position (column, row) inside this window's rectangle.
  int index_of(int column, int row) const { return (row - top()) * width() + (column - left()); }
  uint8_t* cell_bytes(int index) { return &bytes[cells_offset() + 2 * index]; }
  bool valid_index(int index) const;
};

// Gives the record a zeroed block of size bytes. Ends the program with the
// heap-overflow run-time failure when no memory is left.
void allocate_record(WindowRecord& record, int size);

// Exchanges cell a of one record with cell b of another (or the same) record.
void exchange_cells(WindowRecord& first, int a, WindowRecord& second, int b);

}  // namespace winlib
