// Menu files: NAME.str (7-byte item records; record 0 is the root) and
// NAME.txt (length-prefixed label and description strings, addressed by the
// 1-based position of their length byte).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

inline constexpr int kMenuItemSize = 7;
inline constexpr int kMaxMenuLevels = 6;  // the top menu included

struct MenuItem {
  uint16_t labelPos = 0;  // 1-based position in the text file
  uint16_t descriptionPos = 0;
  uint8_t nextItem = 0;  // next item of the same menu; 0 = last
  uint8_t subMenu = 0;   // first item of the sub-menu; 0 = final choice
  uint8_t keyCode = 0;   // returned when chosen
  bool operator==(const MenuItem&) const = default;
};

// The fixed buffers the program loads a menu into.
struct MenuLimits {
  const char* name;
  int maxItems;
  int maxTextBytes;
};
inline constexpr MenuLimits kQtMenuLimits{"QTmenu", 24, 1370};
inline constexpr MenuLimits kQsMenuLimits{"QSmenu", 10, 350};

// Byte-exact conversions of one item record.
void encodeMenuItem(const MenuItem& item, uint8_t* out);
MenuItem decodeMenuItem(const uint8_t* in);

// A menu as a tree: a node with children opens a sub-menu, one without is a
// final choice returning keyCode. Texts are markup strings in code page 437.
struct MenuNode {
  std::string label;
  std::string description;
  uint8_t keyCode = 0;
  std::vector<MenuNode> children;
};

// Both files of a menu.
struct MenuFiles {
  std::vector<MenuItem> items;  // items[0] is the root
  std::vector<uint8_t> text;
};

// Lays a tree out as files: the items of each menu in consecutive records
// (the top menu from record 1), equal strings stored once. Fails when the tree
// is empty, a menu is empty, a final choice has key 0, a string exceeds 255
// characters, or the result passes 255 records or 65535 text bytes.
bool buildMenuFiles(const std::vector<MenuNode>& top, MenuFiles& files, std::string& error);

// Checks files against the program's buffers and the format's rules: at least
// one record and one text byte, whole records, within the limits, the root
// naming record 1, every chain inside the records, ending, never shared, at
// most six levels deep, every string inside the text. On success gives the
// tree back. The reader touches nothing outside the given bytes.
bool decodeMenuFiles(const uint8_t* str, size_t strSize, const uint8_t* txt, size_t txtSize,
                     const MenuLimits& limits, std::vector<MenuNode>& top, std::string& error);

// Loads into fixed buffers as the program does, after decodeMenuFiles has
// accepted the bytes; never writes past itemCapacity items or textCapacity
// bytes. Gives the numbers of items and text bytes loaded.
bool loadMenuBuffers(const uint8_t* str, size_t strSize, const uint8_t* txt, size_t txtSize,
                     const MenuLimits& limits, MenuItem* items, int itemCapacity, uint8_t* text,
                     int textCapacity, int& itemCount, int& textLength, std::string& error);

// The string at a 1-based position of the text, if it lies wholly inside.
bool menuTextAt(const uint8_t* text, size_t textSize, uint16_t position, std::string& out);

}  // namespace formats
