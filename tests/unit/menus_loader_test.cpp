// Loading menu files: what start-up refuses, and that it is refused as a
// run-time failure naming the file.
#include <array>
#include <functional>
#include <string>

#include "formats/menu_file.h"
#include "menus/menu.h"
#include "menus_test_support.h"
#include "platform/dos_files.h"

namespace {

using formats::MenuFiles;
using formats::MenuItem;
using formats::MenuNode;
using menus_test::Halted;

// The empty child list is what makes this an item rather than a sub-menu.
MenuNode leaf(const std::string& label, uint8_t key) { return {label, " about " + label, key, {}}; }

// Four items on two levels; the damage cases below address them by record number, 1 to 4.
std::vector<MenuNode> smallTree() {
  return {{"Top", " a sub-menu", 0, {leaf("One", '1'), leaf("Two", '2')}}, leaf("Three", '3')};
}

// A chain of sub-menus levels deep, each holding one item.
std::vector<MenuNode> nestedTree(int levels) {
  // Built from the inside out: nestedTree(3) gives Level2 holding Level1 holding Last. There is
  // one item per level, so seven levels still fit the record buffer and only the depth can be
  // refused.
  MenuNode node = leaf("Last", 'L');
  for (int l = 1; l < levels; ++l) node = MenuNode{"Level" + std::to_string(l), " deeper", 0, {node}};
  return {node};
}

// The damage is done to the finished records, which allows links that no tree can express, such as
// loops. An empty function leaves the files as built.
struct LoadCase {
  const char* what;
  std::vector<MenuNode> tree;
  std::function<void(MenuFiles&)> damage;  // applied to the built files
  int code;
  const char* file;  // named in the run-time error line
};

// load goes through real files in a fresh folder, and a refusal leaves it as a thrown Halted.
class MenusLoaderTest : public menus_test::HeadlessTest {
 protected:
  // Writes the files and loads them into buffers of the "QSmenu" size.
  void load(const LoadCase& c, bool writeTxt = true) {
    std::string prefix;
    const auto dir = makeDir(prefix);
    MenuFiles files;
    std::string error;
    // A failed ASSERT returns from load only, not from the test that called it.
    ASSERT_TRUE(formats::buildMenuFiles(c.tree, files, error)) << error;
    if (c.damage) c.damage(files);
    // Sized after the damage, so clearing the items gives a file of zero bytes. The step of 7
    // below must equal kMenuItemSize.
    std::vector<uint8_t> str(files.items.size() * formats::kMenuItemSize);
    for (size_t k = 0; k < files.items.size(); ++k) formats::encodeMenuItem(files.items[k], &str[k * 7]);
    writeBytes(dir / "m.str", str);
    if (writeTxt) writeBytes(dir / "m.txt", files.text);
    // Kept before loading, because loadMenu may throw and the tests still need the prefix to check
    // the file named in the error.
    prefix_ = prefix;
    menus::loadMenu(prefix + "m", items_, text_);
  }

  // Record 0 holds no item, so ten records make room for nine items.
  std::array<MenuItem, 10> items_{};
  std::array<uint8_t, 350> text_{};
  std::string prefix_;
};

TEST_F(MenusLoaderTest, AcceptsAMenuThatFitsItsBuffers) {
  // Nine items and six levels are the most the question screen's buffers hold.
  for (const LoadCase& c : {LoadCase{"six levels", nestedTree(6), {}, 0, ""},
                            LoadCase{"nine items", std::vector<MenuNode>(9, leaf("X", 'x')), {}, 0, ""}}) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(load(c));
  }
}

TEST_F(MenusLoaderTest, RefusesBadFilesAsARunTimeFailure) {
  // The first two cases each overflow one buffer: ten items need eleven records, and two labels of
  // 200 characters exceed 350 bytes with only two items. In the damaged trees a label position
  // equal to the text size is already outside, 400 lies beyond the whole text buffer, and 9 names
  // no record because the numbers end at 4.
  const LoadCase cases[] = {
      {"more records than the buffer",
       std::vector<MenuNode>(10, leaf("X", 'x')),
       {},
       pc::dos::kDiskReadError,
       "m.str"},
      {"more text than the buffer",
       {leaf(std::string(200, 'a'), 'a'), leaf(std::string(200, 'b'), 'b')},
       {},
       pc::dos::kDiskReadError,
       "m.txt"},
      {"label outside the text", smallTree(),
       [](MenuFiles& f) { f.items[2].labelPos = uint16_t(f.text.size()); }, pc::dos::kDiskReadError, "m.str"},
      {"description beyond the text", smallTree(), [](MenuFiles& f) { f.items[1].descriptionPos = 400; },
       pc::dos::kDiskReadError, "m.str"},
      {"a chain that loops", smallTree(), [](MenuFiles& f) { f.items[4].nextItem = 3; },
       pc::dos::kDiskReadError, "m.str"},
      {"a sub-menu that names its parent", smallTree(), [](MenuFiles& f) { f.items[3].subMenu = 1; },
       pc::dos::kDiskReadError, "m.str"},
      {"a chain past the records", smallTree(), [](MenuFiles& f) { f.items[2].nextItem = 9; },
       pc::dos::kDiskReadError, "m.str"},
      {"seven levels", nestedTree(7), {}, pc::dos::kDiskReadError, "m.str"},
      {"an empty item file", smallTree(), [](MenuFiles& f) { f.items.clear(); }, pc::dos::kDiskReadError,
       "m.str"},
      {"an empty text file", smallTree(), [](MenuFiles& f) { f.text.clear(); }, pc::dos::kDiskReadError,
       "m.txt"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A recognisable filling, so that the check after the load can tell an untouched buffer from
    // one partly written.
    items_.fill(MenuItem{1, 1, 7, 7, 7});
    try {
      load(c);
      ADD_FAILURE() << "loaded";
    } catch (const Halted& h) {
      EXPECT_EQ(h.code, c.code);
      // Stops before a null pointer is turned into a string.
      ASSERT_NE(pc::errorPlace, nullptr);
      EXPECT_EQ(std::string(pc::errorPlace), prefix_ + c.file);
    }
    // Nothing of a refused menu reaches the buffers.
    EXPECT_EQ(items_[1], (MenuItem{1, 1, 7, 7, 7}));
    // Set again after each case so that the next halt also arrives as Halted.
    pc::setHaltInterceptor(&menus_test::throwHalt);
  }
}

TEST_F(MenusLoaderTest, AMissingFileEndsTheProgramWithItsDosCode) {
  try {
    // The item file is written and sound; only the text file is absent. That gives the DOS code
    // for a missing file, not the read error used for bad contents. The code and file fields of
    // the case are not read here.
    load({"no text file", smallTree(), {}, 0, ""}, false);
    ADD_FAILURE() << "loaded";
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, pc::dos::kFileNotFound);
    EXPECT_EQ(std::string(pc::errorPlace), prefix_ + "m.txt");
  }
}

}  // namespace
