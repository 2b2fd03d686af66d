// Menu files: layout from a tree, checks and loading.
#include "formats/menu_file.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace formats {

namespace {

// Collects both files while layOut descends the tree. A failing step sets error and returns false,
// and buildMenuFiles then drops the whole builder, so partial results never reach the caller.
struct Builder {
  MenuFiles files;
  // Where each string already stored begins, so that an equal label or description reuses its
  // position.
  std::map<std::string, uint16_t> positions;
  std::string error;

  bool addText(const std::string& s, uint16_t& pos) {
    // The length is stored in a single byte.
    if (s.size() > 255) {
      error =
          "text of " + std::to_string(s.size()) + " characters exceeds 255: \"" + s.substr(0, 20) + "...\"";
      return false;
    }
    auto found = positions.find(s);
    if (found != positions.end()) {
      pos = found->second;
      return true;
    }
    // Counting the length byte here also keeps each position within 16 bits.
    if (files.text.size() + 1 + s.size() > 65535) {
      error = "menu text exceeds 65535 bytes";
      return false;
    }
    // Positions are 1-based: the first string gets 1, and if it has 4 characters it fills 5 bytes,
    // so the next one gets 6.
    pos = uint16_t(files.text.size() + 1);
    files.text.push_back(uint8_t(s.size()));
    files.text.insert(files.text.end(), s.begin(), s.end());
    positions.emplace(s, pos);
    return true;
  }

  // Gives the items of one menu consecutive records, then lays out their sub-menus.
  bool layOut(const std::vector<MenuNode>& menu, size_t first) {
    for (size_t k = 0; k < menu.size(); ++k) {
      const MenuNode& node = menu[k];
      // This reference holds because nothing in this loop resizes files.items. The loop below does
      // resize it, which is why it indexes the vector afresh.
      MenuItem& item = files.items[first + k];
      if (!addText(node.label, item.labelPos) || !addText(node.description, item.descriptionPos))
        return false;
      // For three items starting at record 1 this gives 2, 3 and 0.
      item.nextItem = k + 1 < menu.size() ? uint8_t(first + k + 1) : 0;
      if (node.children.empty() && node.keyCode == 0) {
        error = "item \"" + node.label + "\" is a final choice without a key";
        return false;
      }
      // An item that opens a sub-menu is stored with key 0, whatever key its node carries.
      item.keyCode = node.children.empty() ? node.keyCode : 0;
    }
    // Sub-menus come after the whole menu has its records, because a menu's items must be
    // consecutive. With three top items in records 1 to 3, two children of the first take 4 and 5;
    // children of those follow from 6, before the second item's sub-menu.
    for (size_t k = 0; k < menu.size(); ++k) {
      if (menu[k].children.empty()) continue;
      size_t sub = files.items.size();
      // The 256 includes the root, so the highest record number is 255 and fits the byte fields
      // nextItem and subMenu.
      if (sub + menu[k].children.size() > 256) {
        error = "menu needs more than 255 item records";
        return false;
      }
      files.items.resize(sub + menu[k].children.size());
      files.items[first + k].subMenu = uint8_t(sub);
      if (!layOut(menu[k].children, sub)) return false;
    }
    return true;
  }
};

bool fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Rebuilds the tree by following nextItem along a menu and recursing into subMenu. It borrows the
// records and the text, which must outlive it.
struct Walker {
  const std::vector<MenuItem>& items;
  const uint8_t* text;
  size_t textSize;
  // One flag per record. Since a record can be entered just once, even a looping chain ends after
  // at most as many steps as there are records.
  std::vector<bool> used;
  std::string error;

  // Walks the chain starting at record first, at level (1 = top menu).
  bool walk(int first, int level, std::vector<MenuNode>& out) {
    if (level > kMaxMenuLevels)
      return fail(error, "menus nest more than " + std::to_string(kMaxMenuLevels) + " levels deep");
    int r = first;
    while (true) {
      // Record 0 is the root and cannot be an item. A file holding the root alone fails here too,
      // since record 1 is then already outside.
      if (r <= 0 || size_t(r) >= items.size())
        return fail(error, "a chain names record " + std::to_string(r) + ", outside records 1.." +
                               std::to_string(items.size() - 1));
      if (used[size_t(r)])
        return fail(error, "record " + std::to_string(r) + " is reached twice (a chain loops or is shared)");
      // Set before the sub-menu is walked, so a sub-menu that leads back to one of its own
      // ancestors is caught.
      used[size_t(r)] = true;
      const MenuItem& item = items[size_t(r)];
      MenuNode node;
      if (!menuTextAt(text, textSize, item.labelPos, node.label))
        return fail(error, "record " + std::to_string(r) + ": label position " +
                               std::to_string(item.labelPos) + " outside the text");
      if (!menuTextAt(text, textSize, item.descriptionPos, node.description))
        return fail(error, "record " + std::to_string(r) + ": description position " +
                               std::to_string(item.descriptionPos) + " outside the text");
      node.keyCode = item.keyCode;
      // The children are complete before the node is moved into out, which keeps the items in
      // chain order.
      if (item.subMenu != 0 && !walk(item.subMenu, level + 1, node.children)) return false;
      out.push_back(std::move(node));
      if (item.nextItem == 0) return true;
      r = item.nextItem;
    }
  }
};

}  // namespace

// Positions go out low byte first; out needs room for 7 bytes.
void encodeMenuItem(const MenuItem& item, uint8_t* out) {
  out[0] = uint8_t(item.labelPos & 0xFF);
  out[1] = uint8_t(item.labelPos >> 8);
  out[2] = uint8_t(item.descriptionPos & 0xFF);
  out[3] = uint8_t(item.descriptionPos >> 8);
  out[4] = item.nextItem;
  out[5] = item.subMenu;
  out[6] = item.keyCode;
}

MenuItem decodeMenuItem(const uint8_t* in) {
  MenuItem item;
  item.labelPos = uint16_t(in[0] | (in[1] << 8));
  item.descriptionPos = uint16_t(in[2] | (in[3] << 8));
  item.nextItem = in[4];
  item.subMenu = in[5];
  item.keyCode = in[6];
  return item;
}

bool menuTextAt(const uint8_t* text, size_t textSize, uint16_t position, std::string& out) {
  if (position < 1 || position > textSize) return false;
  size_t at = position - 1;
  size_t length = text[at];
  // The check above keeps at below textSize, so the subtraction cannot wrap. In a 6-byte text,
  // position 2 gives at = 1 with 4 bytes after the length byte, and a length of 5 is refused. out
  // is unchanged on failure.
  if (length > textSize - at - 1) return false;
  out.assign(reinterpret_cast<const char*>(text + at + 1), length);
  return true;
}

bool buildMenuFiles(const std::vector<MenuNode>& top, MenuFiles& files, std::string& error) {
  if (top.empty()) return fail(error, "the menu has no items");
  Builder b;
  b.files.items.resize(1 + top.size());
  // The root's only job is to name record 1 as the first item of the top menu.
  b.files.items[0].subMenu = 1;
  // Has to come before layOut, whose first loop narrows record numbers to a byte.
  if (top.size() > 255) return fail(error, "menu needs more than 255 item records");
  if (!b.layOut(top, 1)) return fail(error, b.error);
  files = std::move(b.files);
  return true;
}

bool decodeMenuFiles(const uint8_t* str, size_t strSize, const uint8_t* txt, size_t txtSize,
                     const MenuLimits& limits, std::vector<MenuNode>& top, std::string& error) {
  std::string name = limits.name;
  if (strSize == 0) return fail(error, name + ".str is empty");
  if (strSize % kMenuItemSize != 0)
    return fail(error, name + ".str of " + std::to_string(strSize) +
                           " bytes is not a whole number of 7-byte records");
  size_t count = strSize / kMenuItemSize;
  if (count > size_t(limits.maxItems))
    return fail(error, name + ".str holds " + std::to_string(count) + " records, the program's buffer " +
                           std::to_string(limits.maxItems));
  if (txtSize == 0) return fail(error, name + ".txt is empty");
  if (txtSize > size_t(limits.maxTextBytes))
    return fail(error, name + ".txt holds " + std::to_string(txtSize) + " bytes, the program's buffer " +
                           std::to_string(limits.maxTextBytes));
  std::vector<MenuItem> items(count);
  for (size_t k = 0; k < count; ++k) items[k] = decodeMenuItem(str + k * kMenuItemSize);
  // Reading items[0] is valid because the size is by now known to be a non-zero multiple of 7.
  if (items[0].subMenu != 1)
    return fail(error, "the root record names record " + std::to_string(items[0].subMenu) +
                           " as the top menu; the program draws it from record 1");
  Walker w{items, txt, txtSize, std::vector<bool>(count, false), {}};
  std::vector<MenuNode> result;
  if (!w.walk(1, 1, result)) return fail(error, w.error);
  // top is replaced only once the whole walk has succeeded; on failure the caller's tree is
  // unchanged.
  top = std::move(result);
  return true;
}

bool loadMenuBuffers(const uint8_t* str, size_t strSize, const uint8_t* txt, size_t txtSize,
                     const MenuLimits& limits, MenuItem* items, int itemCapacity, uint8_t* text,
                     int textCapacity, int& itemCount, int& textLength, std::string& error) {
  // Taking the smaller of the program's limit and the caller's capacity makes the checks in
  // decodeMenuFiles also bound the copies below.
  MenuLimits effective{limits.name, std::min(limits.maxItems, itemCapacity),
                       std::min(limits.maxTextBytes, textCapacity)};
  // The tree serves only as the check and is thrown away; the buffers get the raw records and
  // text.
  std::vector<MenuNode> tree;
  if (!decodeMenuFiles(str, strSize, txt, txtSize, effective, tree, error)) return false;
  itemCount = int(strSize / kMenuItemSize);
  for (int k = 0; k < itemCount; ++k) items[k] = decodeMenuItem(str + size_t(k) * kMenuItemSize);
  textLength = int(txtSize);
  // Copied whole with its length bytes, so the positions in the items stay valid. No terminator is
  // added.
  std::memcpy(text, txt, txtSize);
  return true;
}

}  // namespace formats
