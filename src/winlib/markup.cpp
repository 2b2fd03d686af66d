#include "winlib/markup.h"

#include "winlib/errors.h"
#include "winlib/min_max.h"
#include "winlib/window_table.h"

namespace winlib {

std::array<bool, kPointMarkPositions + 1> point_marks{};

namespace {

// Reads text as a signed decimal integer: leading blanks and one sign are
// accepted; any other character that is not a digit makes it fail.
bool read_number(std::string_view text, int& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return false;
  int n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  value = negative ? -n : n;
  return true;
}

char upper(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch; }

}  // namespace

void makecomstring(std::string_view text, Cell* cells, int& count) {
  text = text.substr(0, min_int(int(text.size()), kMaxMarkupLength));
  point_marks.fill(false);
  count = 0;
  uint8_t attr = current_attr();
  const int length = int(text.size());
  // i is 1-based, as the escapes' lengths are counted.
  auto at = [&](int i) { return text[size_t(i - 1)]; };
  auto append = [&](uint8_t ch) { cells[count++] = make_cell(ch, attr); };
  int i = 1;
  while (i <= length) {
    if (at(i) != '@') {
      append(uint8_t(at(i)));
      ++i;
      continue;
    }
    ++i;
    if (i > length) {
      wlib_error(3);
      return;
    }
    char escape = upper(at(i));
    int n = 0;
    switch (escape) {
      case '@':
        append('@');
        ++i;
        break;
      case 'F':
        if (length - i < 2) {
          wlib_error(4);
          return;
        }
        if (read_number(text.substr(size_t(i), 2), n)) attr = uint8_t((attr & 0xF0) | clamp_int(n, 0, 15));
        i += 3;
        break;
      case 'B':
        if (length - i < 1) {
          wlib_error(5);
          return;
        }
        if (read_number(text.substr(size_t(i), 1), n)) {
          n = clamp_int(n, 0, 15);
          attr = uint8_t((attr & 0x8F) | ((n & 7) << 4));
          if (n >= 8) attr |= kStandoutBit;
        }
        i += 2;
        break;
      case 'S':
      case 'H': {
        if (length - i < 1) {
          wlib_error(escape == 'S' ? 6 : 7);
          return;
        }
        uint8_t bit = escape == 'S' ? kStandoutBit : kHighlightBit;
        attr = at(i + 1) == '0' ? uint8_t(attr & ~bit) : uint8_t(attr | bit);
        i += 2;
        break;
      }
      case 'P':
        point_marks[size_t(count + 1)] = true;
        ++i;
        break;
      default:
        if (escape >= '0' && escape <= '9') {
          // A code cut short by the end of the text is dropped.
          if (length - i + 1 >= 3 && read_number(text.substr(size_t(i - 1), 3), n))
            append(uint8_t(clamp_int(n, 0, 255)));
          i += (length - i + 1 >= 3) ? 3 : 2;
        } else {
          // Not an escape: the @ stands for itself and the character is read as text.
          append('@');
        }
    }
  }
}

}  // namespace winlib
