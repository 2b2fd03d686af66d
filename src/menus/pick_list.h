// The scrolling pick list: a window of names, one per row, in which the user
// includes, excludes or toggles items of a selection. Selected names show in
// yellow, the others in black, on light grey; the current row is framed by
// two pointer characters. The list scrolls one row at a time.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "formats/status_file.h"
#include "winlib/window_table.h"

namespace menus {

// Placement of the names in their rows (the write_at modes of the window
// library): centred, starting at textColumn, or ending at textColumn.
inline constexpr int kPickCentred = 0;
inline constexpr int kPickFromColumn = 1;
inline constexpr int kPickEndingAt = 2;

// The most items a list holds, and the longest name shown (longer ones are
// cut so that the window fits the screen).
inline constexpr int kMaxPickItems = 255;
inline constexpr int kMaxPickNameLength = 78;

// One list, owned by the caller and filled by setupPickList. Screen columns
// and rows of the window count from 1, those of the scrolling rectangle
// (the whole window) from 0.
struct PickListState {
  winlib::WindowId listWindow = -1;
  int16_t textColumn = 0;  // 2 from a column, 0 centred, the interior width ending at the edge
  int16_t rowSpan = 0;     // visible rows - 1
  int16_t itemCount = 0;
  int16_t cursorItem = 1;  // the current item, 1..itemCount
  int16_t topItem = 1;     // the item on the first visible row
  int16_t bottomItem = 1;  // always topItem + rowSpan
  int16_t windowLeft = 1;
  int16_t windowTop = 1;
  int16_t scrollLeft = 0, scrollRight = 0;
  int16_t scrollTop = 0, scrollBottom = 0;
  uint8_t textAlignment = kPickCentred;
  uint8_t windowWidth = 0;
  uint8_t windowHeight = 0;
};

// Creates the list window and draws its first rows. items[k] is the name of
// item k + 1 (a null entry is an empty name); count is cut to the names
// given and to 255. The window is as wide as the longest name + 2, centred on
// centreColumn (at least column 1, kept on the screen), from row topRow (at
// least 1) and at most 24 - topRow rows high. selection only colours the
// rows. firstItem is brought into 1..count. An alignment other than 1 or 2
// counts as centred. With count 0 no window is made and runPickList returns
// at once.
void setupPickList(PickListState& state, std::span<const char* const> items, const formats::BitSet& selection,
                   int count, int centreColumn, int topRow, int alignment, int firstItem);

// Runs the list set up by setupPickList with the same items, showing the
// markup prompt centred on the message line. Members outside 1..itemCount
// are dropped from selection when the list opens. Up/Down move with
// wrapping, Home/End/PgUp/PgDn jump, Space toggles, + includes, - excludes
// (each then moves down), Esc undoes every change since the list opened and
// keeps it open, Enter ends it. On return selection is the result, the list
// window is off the screen, and the message line is current and empty.
void runPickList(PickListState& state, std::span<const char* const> items, formats::BitSet& selection,
                 std::string_view prompt);

}  // namespace menus
