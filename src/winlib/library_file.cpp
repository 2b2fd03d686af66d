#include "winlib/library_file.h"

#include <string>
#include <utility>

#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "winlib/errors.h"
#include "winlib/min_max.h"

namespace winlib {
namespace {

struct Library {
  bool open = false;
  pc::dos::RecordFile index;
  pc::dos::RecordFile images;
  int entries = 0;  // the header's count, cut to the entries the file holds
};

Library g_library;

void fail_on(int rc, const char* place) {
  if (rc != pc::dos::kOk) pc::runError(rc, place);
}

// Whether the image just read into the block describes itself consistently
// and holds every byte the window needs; a damaged image is refused.
bool image_sound(const WindowRecord& r, const IndexEntry& entry, int bytes_read) {
  int width = r.width(), height = r.height();
  if (!between(width, 1, 80) || !between(height, 1, 25)) return false;
  if (r.framed() && (width < 3 || height < 3)) return false;
  int points = r.point_count();
  if (record_size(width, height, points, r.at(rec::kExtraBytes)) != entry.size) return false;
  int stored = rec::kHeaderSize + 2 * points + (entry.packed == 1 ? 1 : 2) * width * height;
  return bytes_read >= stored;
}

// Spreads the packed characters over cells in place, from the end so that the
// expansion can share the block: character k becomes cell k in attribute a.
void unpack_cells(WindowRecord& r) {
  uint8_t* base = &r.at(r.cells_offset());
  uint8_t attr = r.attr();
  for (int k = r.cell_count() - 1; k >= 1; --k) {
    base[2 * k] = base[k];
    base[2 * k + 1] = attr;
  }
  base[1] = attr;
}

// Reads the entry's image into a new record; false when it is damaged.
bool load_image(const IndexEntry& entry, WindowRecord& record) {
  int size = entry.size;
  if (entry.start < 0 || entry.count <= 0 || size < rec::kHeaderSize) return false;
  if (entry.count * kImageRecordSize > size) return false;
  fail_on(g_library.images.seek(entry.start), "get_window");
  allocate_record(record, size);
  int done = 0;
  int rc = g_library.images.read(record.bytes.get(), entry.count, &done);
  if (rc != pc::dos::kOk && rc != pc::dos::kDiskReadError) pc::runError(rc, "get_window");
  if (done < entry.count) return false;
  return image_sound(record, entry, done * kImageRecordSize);
}

}  // namespace

bool open_library(std::string_view base_name) {
  close_library();
  std::string base(base_name.substr(0, min_int(int(base_name.size()), 80)));
  Library& lib = g_library;
  uint8_t header[kIndexRecordSize];
  if (lib.index.openRead(base + ".win", kIndexRecordSize) != pc::dos::kOk ||
      lib.images.openRead(base + ".wlb", kImageRecordSize) != pc::dos::kOk ||
      lib.index.read(header, 1) != pc::dos::kOk) {
    if (lib.index.isOpen()) lib.index.close();
    if (lib.images.isOpen()) lib.images.close();
    return false;
  }
  int64_t held = lib.index.size() - 1;
  lib.entries = int(clamp_int(decode_index_count(header), 0, int(min_int(int(held), 32767))));
  lib.open = true;
  return true;
}

void close_library() {
  if (!g_library.open) return;
  g_library.open = false;
  int rc_index = g_library.index.close();
  int rc_images = g_library.images.close();
  fail_on(rc_index, "close_library");
  fail_on(rc_images, "close_library");
}

bool library_open() { return g_library.open; }

void drop_library() {
  g_library.open = false;
  if (g_library.index.isOpen()) g_library.index.close();
  if (g_library.images.isOpen()) g_library.images.close();
}

bool find_entry(std::string_view name, int& position, IndexEntry& entry) {
  int p = 1;
  while (p <= g_library.entries) {
    uint8_t record[kIndexRecordSize];
    fail_on(g_library.index.seek(p), "get_window");
    fail_on(g_library.index.read(record, 1), "get_window");
    IndexEntry here = decode_index_entry(record);
    int order = compare_names(name, here.name);
    if (order == 0) {
      position = p;
      entry = std::move(here);
      return true;
    }
    p = order < 0 ? 2 * p : 2 * p + 1;
  }
  return false;
}

void get_window(std::string_view name, WindowId& id) {
  std::string wanted(name.substr(0, min_int(int(name.size()), kMaxWindowName)));
  if (window_count() >= kMaxWindows) {
    wlib_error(9);
    return;
  }
  if (!g_library.open) {
    wlib_error(10);
    return;
  }
  for (char& ch : wanted)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');

  int position = 0;
  IndexEntry entry;
  WindowRecord record;
  if (!find_entry(wanted, position, entry) || !load_image(entry, record)) {
    wlib_error_named(11, wanted);
    return;
  }
  if (entry.packed == 1) unpack_cells(record);
  record.set_flags(uint16_t(record.flags() & ~kOnScreenBit));
  // Keep the stored position on the screen, as putting the window up would.
  record.at(rec::kLeft) = uint8_t(clamp_int(record.left(), 1, 81 - record.width()));
  record.at(rec::kTop) = uint8_t(clamp_int(record.top(), 1, 26 - record.height()));

  WindowTable& table = window_table();
  WindowId new_id = WindowId(table.next_id++);
  add_window(new_id, std::move(record));
  id = new_id;
}

}  // namespace winlib
