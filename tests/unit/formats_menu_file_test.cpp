/*
 * Builds menu trees into item records and a text block, then reads them back and compares. The
 * helpers make a sample tree, turn the item records into file bytes and compare trees, so most
 * tests start from one valid pair of files. Tests of the reader then damage a copy of that pair,
 * or exceed a limit, and expect either a named error or a well-formed tree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formats/menu_file.h"

namespace {

using namespace formats;

MenuNode leaf(const char* label, uint8_t key) { return {label, std::string("about ") + label, key, {}}; }

// Lays out as six records: the root, then Move, Mark and Help as 1 to 3, then the two children of
// Move as 4 and 5. The tests below rely on these numbers when they patch bytes.
std::vector<MenuNode> sampleTree() {
  MenuNode move{"Move", "Move the highlight", 0, {leaf("Top", 199), leaf("Bottom", 207)}};
  return {move, leaf("Mark", 'M'), leaf("Help", 187)};
}

// Packs record k at byte 7 * k, the form the reader takes. The text block needs no such step
// because the builder already yields it as bytes.
std::vector<uint8_t> itemBytes(const MenuFiles& f) {
  std::vector<uint8_t> b(f.items.size() * kMenuItemSize);
  for (size_t k = 0; k < f.items.size(); ++k) encodeMenuItem(f.items[k], &b[k * kMenuItemSize]);
  return b;
}

// Sibling order counts, since children are compared index by index. The size check comes first so
// that b[k] stays within b.
bool sameTree(const std::vector<MenuNode>& a, const std::vector<MenuNode>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].label != b[k].label || a[k].description != b[k].description || a[k].keyCode != b[k].keyCode ||
        !sameTree(a[k].children, b[k].children))
      return false;
  return true;
}

TEST(FormatsMenuFile, LayoutChainsTheTopMenuFromRecordOne) {
  MenuFiles f;
  std::string error;
  ASSERT_TRUE(buildMenuFiles(sampleTree(), f, error)) << error;
  ASSERT_EQ(f.items.size(), 6u);
  // The root carries no entry of its own here; its sub-menu link leads to the first top-level
  // record. Siblings are linked by nextItem, and 0 ends a chain.
  EXPECT_EQ(f.items[0].subMenu, 1);
  EXPECT_EQ(f.items[1].nextItem, 2);
  EXPECT_EQ(f.items[2].nextItem, 3);
  EXPECT_EQ(f.items[3].nextItem, 0);
  EXPECT_EQ(f.items[1].subMenu, 4);
  EXPECT_EQ(f.items[1].keyCode, 0);
  EXPECT_EQ(f.items[4].keyCode, 199);
  EXPECT_EQ(f.items[5].nextItem, 0);
  std::string label;
  ASSERT_TRUE(menuTextAt(f.text.data(), f.text.size(), f.items[1].labelPos, label));
  EXPECT_EQ(label, "Move");
  // Text positions count from 1, so position 1 is text[0]. That byte is the length of the label, 4
  // for Move, and the characters follow it.
  EXPECT_EQ(f.items[1].labelPos, 1);
  EXPECT_EQ(f.text[0], 4);

  uint8_t rec[7];
  // Distinct values in each field show both the field order and the byte order: 0x0102 is stored
  // low byte first, as 2 then 1.
  encodeMenuItem({0x0102, 0x0304, 5, 6, 7}, rec);
  EXPECT_EQ(std::vector<uint8_t>(rec, rec + 7), (std::vector<uint8_t>{2, 1, 4, 3, 5, 6, 7}));

  std::vector<uint8_t> str = itemBytes(f);
  std::vector<MenuNode> back;
  ASSERT_TRUE(
      decodeMenuFiles(str.data(), str.size(), f.text.data(), f.text.size(), kQsMenuLimits, back, error))
      << error;
  EXPECT_TRUE(sameTree(back, sampleTree()));
}

TEST(FormatsMenuFile, BuildRefusesWhatTheFormatCannotHold) {
  MenuFiles f;
  std::string error;
  EXPECT_FALSE(buildMenuFiles({}, f, error));
  EXPECT_FALSE(buildMenuFiles({leaf("X", 0)}, f, error));
  EXPECT_NE(error.find("without a key"), std::string::npos);
  // The length is held in one byte, so 255 is the longest label and 256 characters must be
  // refused.
  EXPECT_FALSE(buildMenuFiles({{std::string(256, 'x'), "d", 1, {}}}, f, error));
  EXPECT_NE(error.find("exceeds 255"), std::string::npos);
}

TEST(FormatsMenuFile, ReaderRefusesCorruptFilesWithoutReadingOutside) {
  MenuFiles f;
  std::string error;
  ASSERT_TRUE(buildMenuFiles(sampleTree(), f, error));
  using Change = std::function<void(std::vector<uint8_t>&, std::vector<uint8_t>&)>;
  struct Case {
    const char* what;
    Change change;
    const char* message;
  };
  // Offsets are 7 * record + field: byte 0 is the low byte of the label position, 4 the next item
  // and 5 the sub-menu. So s[7 * 3 + 4] = 1 links Help back to Move, and s[7 * 2 + 5] = 4 gives
  // Mark the sub-menu that Move already owns.
  const Case cases[] = {
      {"empty items", [](auto& s, auto&) { s.clear(); }, ".str is empty"},
      {"part record", [](auto& s, auto&) { s.pop_back(); }, "whole number of 7-byte records"},
      {"empty text", [](auto&, auto& t) { t.clear(); }, ".txt is empty"},
      {"root elsewhere", [](auto& s, auto&) { s[5] = 2; }, "root record names record 2"},
      {"next outside", [](auto& s, auto&) { s[7 * 3 + 4] = 40; }, "outside records"},
      {"loop", [](auto& s, auto&) { s[7 * 3 + 4] = 1; }, "reached twice"},
      {"shared sub-menu", [](auto& s, auto&) { s[7 * 2 + 5] = 4; }, "reached twice"},
      {"label past text", [](auto& s, auto& t) { s[7 * 2] = uint8_t(t.size() + 1); }, "label position"},
      {"length past text", [](auto&, auto& t) { t[0] = 200; }, "outside the text"},
      {"too many records", [](auto& s, auto&) { s.resize(11 * 7); }, "the program's buffer 10"},
      {"too much text", [](auto&, auto& t) { t.resize(351); }, "the program's buffer 350"},
  };
  for (const Case& c : cases) {
    // Fresh copies for each case keep one change from affecting the next.
    std::vector<uint8_t> str = itemBytes(f), txt = f.text;
    c.change(str, txt);
    // Exactly sized copies, so that a read outside shows under the sanitizers.
    std::vector<uint8_t> s(str), t(txt);
    std::vector<MenuNode> back;
    EXPECT_FALSE(decodeMenuFiles(s.data(), s.size(), t.data(), t.size(), kQsMenuLimits, back, error))
        << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

TEST(FormatsMenuFile, NestingBeyondSixLevelsIsRefusedAndBuffersStayInBounds) {
  MenuNode deepest = leaf("L6", 'x');
  // Wraps from the inside out, so the finished tree runs from L1 down to L6, exactly six levels.
  for (int level = 5; level >= 1; --level) deepest = {"L" + std::to_string(level), "d", 0, {deepest}};
  MenuFiles f;
  std::string error;
  ASSERT_TRUE(buildMenuFiles({deepest}, f, error));
  std::vector<uint8_t> str = itemBytes(f);
  std::vector<MenuNode> back;
  EXPECT_TRUE(
      decodeMenuFiles(str.data(), str.size(), f.text.data(), f.text.size(), kQtMenuLimits, back, error))
      << error;
  // One level more.
  MenuNode seven{"L0", "d", 0, {deepest}};
  // The builder accepts seven levels; the depth limit is enforced when the files are read.
  ASSERT_TRUE(buildMenuFiles({seven}, f, error));
  str = itemBytes(f);
  EXPECT_FALSE(
      decodeMenuFiles(str.data(), str.size(), f.text.data(), f.text.size(), kQtMenuLimits, back, error));
  EXPECT_NE(error.find("more than 6 levels"), std::string::npos) << error;

  ASSERT_TRUE(buildMenuFiles(sampleTree(), f, error));
  str = itemBytes(f);
  // The arrays match the limits of 10 records and 350 text bytes. The last call passes an item
  // capacity of 5 for six records, so the capacity argument is tested apart from the limits.
  MenuItem items[10];
  uint8_t text[350];
  int count = 0, length = 0;
  ASSERT_TRUE(loadMenuBuffers(str.data(), str.size(), f.text.data(), f.text.size(), kQsMenuLimits, items, 10,
                              text, 350, count, length, error));
  EXPECT_EQ(count, 6);
  EXPECT_EQ(items[1], f.items[1]);
  // A smaller buffer than the limit refuses instead of overrunning.
  EXPECT_FALSE(loadMenuBuffers(str.data(), str.size(), f.text.data(), f.text.size(), kQsMenuLimits, items, 5,
                               text, 350, count, length, error));
}

TEST(FormatsMenuFile, EveryCorruptByteGivesAnErrorOrAWellFormedTree) {
  MenuFiles f;
  std::string error;
  ASSERT_TRUE(buildMenuFiles(sampleTree(), f, error));
  std::vector<uint8_t> str = itemBytes(f);
  // A std::function lets the lambda call itself by name for the children.
  std::function<int(const std::vector<MenuNode>&)> count = [&](const std::vector<MenuNode>& m) {
    int n = 0;
    for (const MenuNode& node : m) n += 1 + count(node.children);
    return n;
  };
  // One index runs over both files: the first 42 values are item bytes and the rest are text
  // bytes.
  for (size_t at = 0; at < str.size() + f.text.size(); ++at) {
    for (uint8_t value : {uint8_t(0), uint8_t(1), uint8_t(0xFF)}) {
      std::vector<uint8_t> s = str, t = f.text;
      (at < s.size() ? s[at] : t[at - s.size()]) = value;
      std::vector<MenuNode> back;
      // Either outcome is allowed, because a changed byte may still describe a valid menu, or
      // equal the old value. An accepted tree has at most five nodes, as 42 / 7 gives six records
      // including the root; a higher count would mean that some record was visited twice.
      if (decodeMenuFiles(s.data(), s.size(), t.data(), t.size(), kQtMenuLimits, back, error))
        EXPECT_LT(count(back), int(s.size() / kMenuItemSize)) << at;  // each item once, root excluded
      else
        EXPECT_FALSE(error.empty()) << at;
    }
  }
}

}  // namespace
