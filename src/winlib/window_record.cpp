/*
 * Gives bounds-checked access to the cells inside a record's byte block, and creates that block.
 */
#include "winlib/window_record.h"

#include <new>
#include <utility>

#include "platform/dos_files.h"
#include "platform/exit_chain.h"

namespace winlib {

bool WindowRecord::valid_index(int index) const {
  // Tests the cell's second byte against the end of the block, not the index against the cell
  // count.
  return bytes && index >= 0 && cells_offset() + 2 * index + 1 < size;
}

Cell WindowRecord::cell(int index) const {
  if (!valid_index(index)) return 0;
  const uint8_t* p = &bytes[cells_offset() + 2 * index];
  return make_cell(p[0], p[1]);
}

void WindowRecord::set_cell(int index, Cell value) {
  if (!valid_index(index)) return;
  uint8_t* p = cell_bytes(index);
  p[0] = cell_char(value);
  p[1] = cell_attr(value);
}

void allocate_record(WindowRecord& record, int size) {
  // The trailing () zeroes the block, which leaves the save points free; nothrow lets the null
  // test below report the failure.
  record.bytes.reset(new (std::nothrow) uint8_t[size > 0 ? size : 1]());
  if (!record.bytes) pc::runError(pc::dos::kHeapOverflow, "window memory");
  record.size = size;
}

void exchange_cells(WindowRecord& first, int a, WindowRecord& second, int b) {
  // Both indexes are tested before either cell changes, so a bad one leaves both records as they
  // were.
  if (!first.valid_index(a) || !second.valid_index(b)) return;
  uint8_t* p = first.cell_bytes(a);
  uint8_t* q = second.cell_bytes(b);
  std::swap(p[0], q[0]);
  std::swap(p[1], q[1]);
}

}  // namespace winlib
