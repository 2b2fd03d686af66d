// Window images: byte layout, packing and loading.
#include <algorithm>
#include <cstring>

#include "formats/window_library.h"

namespace formats {

namespace {

constexpr int kMaxWidth = 80;
constexpr int kMaxHeight = 25;

// The shapes the program can show: 1..80 x 1..25, and room for the border
// (3 x 3 at least) when the window has one; it refuses to load any other.
bool shapeFits(int width, int height, uint16_t flags, std::string& error) {
  if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight) {
    error = "size " + std::to_string(width) + " x " + std::to_string(height) + " outside 1..80 x 1..25";
    return false;
  }
  // A border takes a column or row on each side, so 3 leaves an interior of 1 and 2 would leave
  // none.
  if ((flags & kBorderStyleMask) != 0 && (width < 3 || height < 3)) {
    error = "size " + std::to_string(width) + " x " + std::to_string(height) +
            " too small for a border (3 x 3 at least)";
    return false;
  }
  return true;
}

}  // namespace

// Does no checking: the two counts are cut to a byte each, so a vector of 256 entries would be
// written with count 0. Flags go low byte first, which puts the attribute in byte 9.
std::vector<uint8_t> encodeWindowImage(const WindowImage& image) {
  std::vector<uint8_t> out(image.recordSize());
  out[0] = image.width;
  out[1] = image.height;
  out[2] = image.left;
  out[3] = image.top;
  out[4] = image.cursorColumn;
  out[5] = image.cursorRow;
  out[6] = image.cursorSize;
  out[7] = uint8_t(image.extra.size());
  out[8] = uint8_t(image.flags & 0xFF);
  out[9] = uint8_t(image.flags >> 8);
  out[10] = uint8_t(image.savePoints.size());
  size_t at = kWindowHeaderSize;
  for (const SavePoint& p : image.savePoints) {
    out[at++] = p.column;
    out[at++] = p.row;
  }
  for (Cell c : image.cells) {
    out[at++] = cellCharacter(c);
    out[at++] = cellAttribute(c);
  }
  std::copy(image.extra.begin(), image.extra.end(), out.begin() + long(at));
  return out;
}

bool checkWindowImage(const WindowImage& image, std::string& error) {
  if (!shapeFits(image.width, image.height, image.flags, error)) return false;
  // Readers derive the number of cells from width and height, so a differing count would give a
  // record that parseBlock rejects.
  if (image.cells.size() != size_t(image.width) * image.height) {
    error = "image holds " + std::to_string(image.cells.size()) + " cells, width x height is " +
            std::to_string(image.width * image.height);
    return false;
  }
  if (image.savePoints.size() > 255) {
    error = "more than 255 save points";
    return false;
  }
  if (image.extra.size() > 255) {
    error = "more than 255 extra bytes";
    return false;
  }
  return true;
}

bool isPackable(const WindowImage& image) {
  uint8_t a = image.attribute();
  return std::all_of(image.cells.begin(), image.cells.end(), [a](Cell c) { return cellAttribute(c) == a; });
}

// Takes the packed form whenever isPackable allows it, then settles the number of extra bytes
// before size and count are fixed. Use stored only when true is returned; packed may already be
// set on failure.
bool storeWindowImage(const WindowImage& image, StoredImage& stored, std::string& error) {
  if (!checkWindowImage(image, error)) return false;
  size_t fixed = kWindowHeaderSize + 2 * image.savePoints.size() + 2 * image.cells.size();
  WindowImage padded = image;
  std::vector<uint8_t> bytes;
  if (isPackable(image)) {
    // Header, save points, then one character per cell.
    std::vector<uint8_t> full = encodeWindowImage(image);
    size_t cellsAt = kWindowHeaderSize + 2 * image.savePoints.size();
    bytes.assign(full.begin(), full.begin() + long(cellsAt));
    for (Cell c : image.cells) bytes.push_back(cellCharacter(c));
    size_t records = (bytes.size() + kImageRecordSize - 1) / kImageRecordSize;
    // A small packed image can round up past its unpacked size. A 10 x 1 window without points has
    // 21 packed bytes, so 2 records or 32 bytes, but unpacked it needs only 31; one extra byte
    // raises size to 32.
    if (records * kImageRecordSize > fixed + padded.extra.size())
      padded.extra.resize(records * kImageRecordSize - fixed, 0);
    stored.packed = 1;
  } else {
    size_t total = fixed + image.extra.size();
    // The outer remainder turns a padding of 16 into 0. An 8 x 1 window without points or extra
    // bytes has 27 bytes and gets 5 more; one of 32 bytes gets none.
    padded.extra.resize(image.extra.size() + (kImageRecordSize - total % kImageRecordSize) % kImageRecordSize,
                        0);
    stored.packed = 0;
  }
  if (padded.extra.size() > 255) {
    error = "extra bytes and record padding exceed 255 bytes";
    return false;
  }
  if (stored.packed) {
    // The header was encoded with the old extra count; parseBlock computes the expected size from
    // this byte, so it must match the padded image.
    bytes[7] = uint8_t(padded.extra.size());
  } else {
    bytes = encodeWindowImage(padded);
  }
  // Only the packed form can still need filling here, as the unpacked bytes are already a multiple
  // of 16.
  size_t records = (bytes.size() + kImageRecordSize - 1) / kImageRecordSize;
  bytes.resize(records * kImageRecordSize, 0);
  stored.records = std::move(bytes);
  stored.size = uint16_t(padded.recordSize());
  stored.count = int16_t(records);
  return true;
}

namespace {

// The image in a loaded block (the window's memory; read bytes were read
// from the file, the rest is zero), unpacking a packed one.
bool parseBlock(const std::vector<uint8_t>& block, size_t read, bool packed, WindowImage& image,
                std::string& error) {
  // Filled locally and moved out at the end, so a failure leaves image alone. The header reads
  // need 11 bytes, which both callers check first.
  WindowImage w;
  w.width = block[0];
  w.height = block[1];
  w.left = block[2];
  w.top = block[3];
  w.cursorColumn = block[4];
  w.cursorRow = block[5];
  w.cursorSize = block[6];
  size_t extra = block[7];
  w.flags = uint16_t(block[8] | (block[9] << 8));
  size_t points = block[10];
  if (!shapeFits(w.width, w.height, w.flags, error)) return false;
  size_t n = size_t(w.width) * w.height;
  size_t expected = kWindowHeaderSize + 2 * points + 2 * n + extra;
  // The block has the unpacked size even for a packed image, so one formula serves both and bounds
  // the indexes used below.
  if (expected != block.size()) {
    error = "size " + std::to_string(block.size()) +
            " does not match the image (11 + 2p + 2wh + extra = " + std::to_string(expected) + ")";
    return false;
  }
  size_t cellsAt = kWindowHeaderSize + 2 * points;
  // The zero tail must not pass for cells: a packed 10 x 4 image without points needs 51 bytes
  // actually read, an unpacked one 91.
  if (cellsAt + (packed ? n : 2 * n) > read) {
    error = "image records end before the cells do";
    return false;
  }
  for (size_t k = 0; k < points; ++k)
    w.savePoints.push_back({block[kWindowHeaderSize + 2 * k], block[kWindowHeaderSize + 2 * k + 1]});
  w.cells.resize(n);
  for (size_t k = 0; k < n; ++k)
    w.cells[k] = packed ? makeCell(block[cellsAt + k], w.attribute())
                        : makeCell(block[cellsAt + 2 * k], block[cellsAt + 2 * k + 1]);
  w.extra.assign(block.begin() + long(cellsAt + 2 * n), block.end());
  // Clears just this bit, so a record saved with it set loads as not on screen; the attribute in
  // the high byte stays.
  w.flags &= uint16_t(~kOnScreenFlag);
  image = std::move(w);
  return true;
}

}  // namespace

bool loadWindowImage(const IndexEntry& entry, const uint8_t* wlb, size_t wlbSize, WindowImage& image,
                     std::string& error) {
  if (entry.count <= 0) {
    error = "index entry has no image records (count " + std::to_string(entry.count) + ")";
    return false;
  }
  if (entry.start < 0) {
    error = "negative image start " + std::to_string(entry.start);
    return false;
  }
  size_t from = size_t(entry.start) * kImageRecordSize;
  size_t length = size_t(entry.count) * kImageRecordSize;
  // The first test keeps the subtraction from wrapping when the start lies past the end.
  if (from > wlbSize || length > wlbSize - from) {
    error = "image records " + std::to_string(entry.start) + ".." +
            std::to_string(entry.start + entry.count - 1) + " run past the end of the .wlb file";
    return false;
  }
  if (length > entry.size) {
    error = "count x 16 = " + std::to_string(length) + " exceeds size " + std::to_string(entry.size);
    return false;
  }
  if (length < size_t(kWindowHeaderSize)) {
    error = "image shorter than its 11-byte header";
    return false;
  }
  // Bytes after the records stay zero: with size 91 and 4 records, 64 are copied and 27 remain
  // zero.
  std::vector<uint8_t> block(entry.size, 0);
  std::memcpy(block.data(), wlb + from, length);
  // Only the value 1 means packed; any other is read as two bytes per cell.
  return parseBlock(block, length, entry.packed == 1, image, error);
}

bool decodeWindowImage(const uint8_t* record, size_t size, WindowImage& image, std::string& error) {
  if (size < size_t(kWindowHeaderSize)) {
    error = "record shorter than its 11-byte header";
    return false;
  }
  if (size > 0xFFFF) {
    error = "record longer than 65535 bytes";
    return false;
  }
  std::vector<uint8_t> block(record, record + size);
  return parseBlock(block, size, false, image, error);
}

}  // namespace formats
