/*
 * Holds the message texts in number order and looks them up with a range check. The error reports
 * pass literal numbers, so a text's place in the table is its meaning to them.
 */
#include "winlib/error_messages.h"

namespace winlib {

// Error 9 is the text at index 8, the get_window one about max_windows. Inserting or moving a line
// would give later numbers the wrong text. Text 11 ends in a colon because the window name is
// shown after it.
const std::array<std::string_view, kErrorCount> kErrorMessages = {
    " save_cursor: no more points!",
    " jump: no such point #!",
    " makecomstring: malformed string: @ is last char!",
    " makecomstring: missing argument for @f!",
    " makecomstring: missing argument for @b!",
    " makecomstring: missing argument for @s!",
    " makecomstring: missing argument for @h!",
    " wrap_insert: no such insertion point!",
    " get_window: have max_windows already!",
    " get_window: no window library opened!",
    " get_window: no such window name in open library:",
    " swap_window: window is removed!",
    " uncoverwindow: can't find window in queue!",
    " remove_window: no such window i.d.!",
    " remove_window: can't remove current window!",
    " zap_window: no such window i.d.!",
    " zap_window: can't zap current window!",
    " new_window: have max_windows already!",
    " set_window: no such window i.d.!",
    " set_window: window already on screen!",
    " swap_window: no such window i.d.!",
    " swap_window: window is not on screen!",
    " wwzap: can't zap base window!",
    " uncoverwindow: can't take base window off!",
    " leave_current: can't remove base window!",
    " copy_window: no such window i.d.!",
    " copy_window: window cannot be on screen!",
};

std::string_view error_message(int number) {
  if (number < 1 || number > kErrorCount) return {};
  return kErrorMessages[size_t(number - 1)];
}

}  // namespace winlib
