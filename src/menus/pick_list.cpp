// The scrolling pick list.
#include "menus/pick_list.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "platform/video.h"
#include "winlib/winlib.h"

namespace menus {
namespace {

// Lays out a one-column list window and edits a selection in it with a key loop. setupPickList
// must run first: it computes the geometry in PickListState that the drawing helpers and
// runPickList rely on. Key handling mostly just changes cursorItem; scrollToItem then shifts
// topItem and bottomItem together until that item is visible. Rows are drawn into the current
// window, so the list window has to be selected while the loop runs.
constexpr int kSelectedColour = 14;  // yellow
constexpr int kPlainColour = 0;      // black
constexpr int kRowBackground = 7;    // light grey
constexpr const char* kLeftPointer = "@S1@016@S0";
constexpr const char* kRightPointer = "@S1@017@S0";
constexpr int kLastColumn = 99;  // clamped to the window's last column

// Item numbers count from 1, so item n is at index n - 1. An out-of-range number or a null entry
// gives an empty name. The view points into the caller's string, which must outlive its use.
std::string_view nameOf(std::span<const char* const> items, int n) {
  if (n < 1 || size_t(n) > items.size() || items[size_t(n - 1)] == nullptr) return {};
  std::string_view name(items[size_t(n - 1)]);
  return name.substr(0, kMaxPickNameLength);
}

void setRowColours(const formats::BitSet& selection, int n) {
  winlib::set_foreground(selection.has(n) ? kSelectedColour : kPlainColour);
  winlib::set_background(kRowBackground);
}

// Draws item n on its row of the current list window, with or without the
// pointers framing it.
void drawPickRow(const PickListState& state, std::span<const char* const> items,
                 const formats::BitSet& selection, int n, bool pointers) {
  // With topItem 5, item 7 lands on row 3. The item must lie within topItem..bottomItem, as no
  // check is made here.
  const int row = n - state.topItem + 1;
  setRowColours(selection, n);
  winlib::win_goto(1, row);
  // Clearing first also wipes pointers left by an earlier draw, which is how a call without
  // pointers removes them.
  winlib::clear_eol();
  winlib::write_at(state.textAlignment, state.textColumn, nameOf(items, n));
  if (pointers) {
    winlib::write_at(winlib::kFromColumn, 1, kLeftPointer);
    winlib::write_at(winlib::kEndingAt, kLastColumn, kRightPointer);
  }
  console::setCursorShape(console::cursorHidden);
}

// Brings item n into view one row at a time: the rectangle moves by a line
// and only the row that comes in is drawn.
void scrollToItem(PickListState& state, std::span<const char* const> items, const formats::BitSet& selection,
                  int n, bool pointers) {
  // Both bounds move before the draw because drawPickRow derives the row from topItem. With items
  // 1..10 visible and n = 12, two rounds end at 3..12.
  while (n > state.bottomItem) {
    ++state.topItem;
    ++state.bottomItem;
    pc::scrollUp(1, 0, state.scrollLeft, state.scrollTop, state.scrollRight, state.scrollBottom);
    drawPickRow(state, items, selection, state.bottomItem, false);
  }
  // Wrapping from item 30 to item 1 with 8..30 visible takes seven rounds here.
  while (n < state.topItem) {
    --state.topItem;
    --state.bottomItem;
    pc::scrollDown(1, 0, state.scrollLeft, state.scrollTop, state.scrollRight, state.scrollBottom);
    drawPickRow(state, items, selection, state.topItem, false);
  }
  // Drawn even when nothing scrolled, so calling this for the current item switches its pointers
  // on or off.
  drawPickRow(state, items, selection, n, pointers);
  state.cursorItem = int16_t(n);
}

// Computes the next item without storing it; the last item is followed by item 1.
int wrapDown(const PickListState& state) {
  return state.cursorItem >= state.itemCount ? 1 : state.cursorItem + 1;
}

}  // namespace

void setupPickList(PickListState& state, std::span<const char* const> items, const formats::BitSet& selection,
                   int count, int centreColumn, int topRow, int alignment, int firstItem) {
  count = std::clamp(count, 0, std::min(kMaxPickItems, int(items.size())));
  state = PickListState{};
  state.itemCount = int16_t(count);
  if (count == 0) return;
  if (alignment != kPickFromColumn && alignment != kPickEndingAt) alignment = kPickCentred;

  // Starting at 1 keeps the window three columns wide even when every name is empty.
  int maxLen = 1;
  for (int n = 1; n <= count; ++n) maxLen = std::max(maxLen, int(nameOf(items, n).size()));
  // The two extra columns hold the pointers. Names are cut to 78, so the width is at most 80.
  state.windowWidth = uint8_t(maxLen + 2);
  // Kept on the screen, so that the scrolling rectangle is the window.
  state.windowLeft = int16_t(std::clamp(centreColumn - state.windowWidth / 2, 1, 81 - state.windowWidth));
  // The limit of 23 leaves at least one row for the height below.
  state.windowTop = int16_t(std::clamp(topRow, 1, 23));
  state.windowHeight = uint8_t(std::min(24 - state.windowTop, count));
  state.scrollLeft = int16_t(state.windowLeft - 1);
  // One is taken off for counting from 0 and one because the edge is inclusive: left 30 and width
  // 21 cover columns 30..50, or 29..49 here.
  state.scrollRight = int16_t(state.windowLeft + state.windowWidth - 2);
  state.scrollTop = int16_t(state.windowTop - 1);
  state.scrollBottom = int16_t(state.windowTop + state.windowHeight - 2);
  state.textAlignment = uint8_t(alignment);
  state.textColumn = int16_t(alignment == kPickFromColumn ? 2
                             : alignment == kPickEndingAt ? state.scrollRight - state.scrollLeft + 1
                                                          : 0);
  state.rowSpan = int16_t(state.scrollBottom - state.scrollTop);
  state.cursorItem = int16_t(std::clamp(firstItem, 1, count));

  winlib::new_window(state.windowWidth, state.windowHeight, state.windowLeft, state.windowTop, 0, 0, 0, 0, 0,
                     state.listWindow);
  console::setCursorShape(console::cursorHidden);
  winlib::win_goto(1, 1);
  // Starts at the current item unless that would leave empty rows at the end. With 30 items,
  // rowSpan 22 and current item 15, the top becomes 8 and the bottom 30.
  state.topItem = int16_t(std::max(1, std::min(int(state.cursorItem), count - state.rowSpan)));
  state.bottomItem = int16_t(state.topItem + state.rowSpan);
  for (int n = state.topItem; n <= state.bottomItem; ++n) drawPickRow(state, items, selection, n, false);
}

void runPickList(PickListState& state, std::span<const char* const> items, formats::BitSet& selection,
                 std::string_view prompt) {
  const int count = state.itemCount;
  if (count < 1) return;
  winlib::select_window(console::messageWindow);
  winlib::clear_window();
  winlib::write_at(winlib::kCentred, 0, prompt);

  // This copy does two jobs: it drops members outside 1..count, and it is the state Esc restores.
  formats::BitSet opening;
  for (int n = 1; n <= count; ++n)
    if (selection.has(n)) opening.add(n);
  selection = opening;
  winlib::select_window(state.listWindow);

  bool done = false;
  while (!done) {
    // The pointers are on only while waiting for a key. They come off before cursorItem changes,
    // so the old row is left plain.
    scrollToItem(state, items, selection, state.cursorItem, true);
    const console::KeyCode key = console::readKey();
    scrollToItem(state, items, selection, state.cursorItem, false);
    const int cur = state.cursorItem;
    switch (key) {
      case console::kKeyUp:
        state.cursorItem = int16_t(cur <= 1 ? count : cur - 1);
        break;
      case console::kKeyDown:
        state.cursorItem = int16_t(wrapDown(state));
        break;
      case console::kKeySpace:
      case '+':
      case '-':
        if (key == '+' || (key == console::kKeySpace && !selection.has(cur))) {
          selection.add(cur);
        } else {
          selection.remove(cur);
        }
        // Redrawn before moving on, since the row's new colour would otherwise not show.
        drawPickRow(state, items, selection, cur, false);
        state.cursorItem = int16_t(wrapDown(state));
        break;
      case console::kKeyEsc:
        selection = opening;
        // Any visible row may have changed colour. Rows out of view pick up the restored colour
        // when they scroll in.
        for (int n = state.topItem; n <= state.bottomItem; ++n)
          drawPickRow(state, items, selection, n, false);
        break;
      case console::kKeyEnter:
        // Nothing is copied back, as selection was edited in place.
        done = true;
        break;
      case console::kKeyHome:
        state.cursorItem = 1;
        break;
      case console::kKeyEnd:
        state.cursorItem = int16_t(count);
        break;
      case console::kKeyPgUp:
        // A page is rowSpan + 1 rows, the full window height. With 23 rows, PgUp from item 5 stops
        // at item 1.
        state.cursorItem = int16_t(std::max(1, cur - (state.rowSpan + 1)));
        break;
      case console::kKeyPgDn:
        state.cursorItem = int16_t(std::min(count, cur + (state.rowSpan + 1)));
        break;
      default:
        break;
    }
  }
  // The list window can leave the screen only while another window is
  // current: the message line takes that part and stays current, empty.
  winlib::select_window(console::messageWindow);
  winlib::clear_window();
  winlib::hide_window(state.listWindow);
  console::clearMessage();
}

}  // namespace menus
