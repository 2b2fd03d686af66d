// Conversion of markup strings to cells.
#include "formats/markup.h"

#include <algorithm>
#include <cctype>

namespace formats {

namespace {

// Text to a signed number as the library reads escape arguments: leading
// blanks and one sign, then digits only. False when that fails.
bool readNumber(std::string_view s, int& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Blanks alone or a bare sign fail here, and value keeps what the caller had in it.
  if (i == s.size()) return false;
  int v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

}  // namespace

MarkupResult convertMarkup(std::string_view text, uint8_t attribute) {
  MarkupResult r;
  uint8_t attr = attribute;
  size_t n = text.size();
  size_t i = 0;  // 0-based position of the character being read
  // Captures attr by reference, so a cell takes the attribute in force when it is appended and an
  // escape colours just the cells after it.
  auto append = [&](uint8_t ch) { r.cells.push_back(makeCell(ch, attr)); };
  while (i < n) {
    uint8_t c = uint8_t(text[i]);
    if (c != '@') {
      append(c);
      ++i;
      continue;
    }
    ++i;
    if (i >= n) {
      r.error = 3;
      return r;
    }
    char e = char(std::toupper(uint8_t(text[i])));
    int v = 0;
    switch (e) {
      case '@':
        append('@');
        ++i;
        break;
      case 'F':
        if (n - i - 1 < 2) {
          r.error = 4;
          return r;
        }
        // Replaces the low four bits: from 0x1F, @F12 gives 0x1C, and @F99 is clamped to 15. An
        // argument that is not a number changes nothing, yet its two characters are still skipped.
        if (readNumber(text.substr(i + 1, 2), v)) attr = uint8_t((attr & 0xF0) | clamp(v, 0, 15));
        i += 3;
        break;
      case 'B':
        if (n - i - 1 < 1) {
          r.error = 5;
          return r;
        }
        if (readNumber(text.substr(i + 1, 1), v)) {
          v = clamp(v, 0, 15);
          // Bits 4 to 6 take the low three bits of v. Bit 7 is kept here and set for 8 or 9, so
          // @B9 on 0x07 gives 0x97 and a following @B1 leaves 0x97; @S0 is what clears it.
          attr = uint8_t((attr & 0x8F) | ((v & 7) << 4));
          if (v >= 8) attr |= 0x80;
        }
        i += 2;
        break;
      case 'S':
      case 'H': {
        if (n - i - 1 < 1) {
          r.error = e == 'S' ? 6 : 7;
          return r;
        }
        uint8_t bit = e == 'S' ? 0x80 : 0x08;
        // Only the character 0 switches the bit off; any other one switches it on and is consumed
        // as the argument.
        attr = text[i + 1] == '0' ? uint8_t(attr & ~bit) : uint8_t(attr | bit);
        i += 2;
        break;
      }
      case 'P':
        // Marks the cell that will be appended next, so a @P at the very end gives a position one
        // past the last cell.
        r.points.push_back(int(r.cells.size()) + 1);
        ++i;
        break;
      default:
        if (e >= '0' && e <= '9') {
          if (n - i < 3) {
            i += 2;  // a code cut short ends the string quietly
            break;
          }
          // @065 appends character 65 and @999 is clamped to 255. With a non-digit among the
          // three, as in @1x5, no cell is made but all three are skipped.
          if (readNumber(text.substr(i, 3), v)) append(uint8_t(clamp(v, 0, 255)));
          i += 3;
        } else {
          append('@');  // the character after @ is read again as text
        }
    }
  }
  return r;
}

std::string markupErrorMessage(int error) {
  switch (error) {
    case 3:
      return " makecomstring: malformed string: @ is last char!";
    case 4:
      return " makecomstring: missing argument for @f!";
    case 5:
      return " makecomstring: missing argument for @b!";
    case 6:
      return " makecomstring: missing argument for @s!";
    case 7:
      return " makecomstring: missing argument for @h!";
    default:
      return "";
  }
}

// The attribute does not affect the count, so 0 will do. For malformed markup this is the number
// of cells made before the error.
size_t markupWidth(std::string_view text) { return convertMarkup(text, 0).cells.size(); }

}  // namespace formats
