/*
 * Checks the window library format from both ends: windows are built in memory, written as an
 * index (win) and an image file (wlb), read back and compared. Most tests take sound output from
 * buildWindowLibrary, storeWindowImage or encodeWindowImage, and those about refusals then damage
 * one part and look for a piece of the error text. An index entry and the image it points to
 * repeat some of the same facts, such as size and record count, so several cases make the two
 * disagree. Nothing touches the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/window_library.h"

namespace {

using namespace formats;

// The attribute goes both into the high byte of flags and into each cell, so the image is one
// blank cell repeated, the kind that storeWindowImage packs. flagBits must stay within the low
// byte or it would mix with the attribute: attribute 0x1F with flag 1 gives 0x1F01.
WindowImage plainWindow(int w, int h, uint8_t attribute, uint16_t flagBits = 0) {
  WindowImage img;
  img.width = uint8_t(w);
  img.height = uint8_t(h);
  img.flags = uint16_t(flagBits | (attribute << 8));
  img.cells.assign(size_t(w * h), makeCell(' ', attribute));
  return img;
}

// Sizes 0 to 40 take in the empty index, full trees such as 31 entries and trees whose last level
// is only partly filled.
TEST(FormatsWindowLibrary, EveryIndexSizeIsASearchTreeThatFindsEachName) {
  for (int n = 0; n <= 40; ++n) {
    std::vector<NamedWindow> windows;
    // 7919 and 1000 share no factor, so the names are distinct and come out of order: w0, w919,
    // w838 and so on. A repeated name would make the build fail.
    for (int k = 0; k < n; ++k)
      windows.push_back({"w" + std::to_string(k * 7919 % 1000), plainWindow(1, 1, 7)});
    std::vector<uint8_t> win, wlb;
    std::string error;
    ASSERT_TRUE(buildWindowLibrary(windows, win, wlb, error)) << error;
    std::vector<IndexEntry> entries;
    ASSERT_TRUE(readWindowIndex(win.data(), win.size(), entries, error)) << n << ": " << error;
    ASSERT_EQ(int(entries.size()), n);
    for (const NamedWindow& w : windows) {
      // Positions count from 1 and 0 means not found, hence the ASSERT before p - 1 is used as an
      // index.
      int p = findWindowEntry(entries, w.name);
      ASSERT_GT(p, 0) << w.name;
      EXPECT_EQ(entries[size_t(p - 1)].name, w.name);
    }
    EXPECT_EQ(findWindowEntry(entries, "absent"), 0);
  }
}

TEST(FormatsWindowLibrary, NamesAreStoredLowerCaseAndFoundByPrefixOrderAndCut) {
  // Mixed case, unsorted, with one name a prefix of another and one of exactly 12 characters, the
  // longest allowed.
  std::vector<NamedWindow> windows = {{"menus", plainWindow(1, 1, 7)},
                                      {"Menu", plainWindow(2, 1, 7)},
                                      {"KeyPrompt", plainWindow(3, 1, 7)},
                                      {"restrictingq", plainWindow(4, 1, 7)}};
  std::vector<uint8_t> win, wlb;
  std::string error;
  ASSERT_TRUE(buildWindowLibrary(windows, win, wlb, error)) << error;
  std::vector<NamedWindow> back;
  ASSERT_TRUE(readWindowLibrary(win.data(), win.size(), wlb.data(), wlb.size(), back, error)) << error;
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[0].name, "keyprompt");  // sorted by bytes: "menu" before "menus"
  EXPECT_EQ(back[1].name, "menu");
  EXPECT_EQ(back[2].name, "menus");
  std::vector<IndexEntry> entries;
  ASSERT_TRUE(readWindowIndex(win.data(), win.size(), entries, error));
  for (const char* request : {"KEYPROMPT", "keyprompt", "KeyPrompt"})
    EXPECT_EQ(entries[size_t(findWindowEntry(entries, request) - 1)].name, "keyprompt");
  // The request has 13 characters; lower-cased and cut to 12 it equals the stored name.
  EXPECT_EQ(entries[size_t(findWindowEntry(entries, "RestrictingQD") - 1)].name, "restrictingq");

  // Differs from the first window only in case, so the clash appears only once names are
  // lower-cased.
  windows.push_back({"MENUS", plainWindow(1, 1, 7)});
  EXPECT_FALSE(buildWindowLibrary(windows, win, wlb, error));
  EXPECT_NE(error.find("\"menus\" is used twice"), std::string::npos) << error;
  // Replacing the name also removes the duplicate, leaving the length of 13 as the only reason to
  // refuse.
  windows.back().name = "thirteenchars";
  EXPECT_FALSE(buildWindowLibrary(windows, win, wlb, error));
  EXPECT_NE(error.find("1 to 12 characters"), std::string::npos) << error;
}

TEST(FormatsWindowLibrary, StoredImagesAreConsistentPackedOrNot) {
  // Sizes around record boundaries, with and without save points and extra.
  for (int w = 1; w <= 9; ++w) {
    for (int points = 0; points <= 3; ++points) {
      for (int extra : {0, 5}) {
        // Height 2 makes the cells take 4w bytes, so each step in width moves the end of the image
        // by 4 bytes against the record boundaries.
        WindowImage img = plainWindow(w, 2, 0x1F, kTemporaryFlag);
        img.savePoints.assign(size_t(points), SavePoint{1, 1});
        img.extra.assign(size_t(extra), 0);
        // Both passes share img, so the uniform one must come first: the second changes a cell for
        // good.
        for (bool mixed : {false, true}) {
          if (mixed) img.cells[0] = makeCell('x', 0x4E);
          StoredImage s;
          std::string error;
          ASSERT_TRUE(storeWindowImage(img, s, error)) << error;
          // One differing cell is enough to have the image stored unpacked.
          EXPECT_EQ(s.packed, mixed ? 0 : 1);
          EXPECT_EQ(s.records.size(), size_t(s.count) * kImageRecordSize);
          EXPECT_LE(s.count * kImageRecordSize, int(s.size));
          // Byte 7 holds the number of extra bytes and can be read directly even in a packed
          // image. The size is that of the unpacked image in both forms.
          EXPECT_EQ(s.records[7] + 11 + 2 * points + 2 * 2 * w, s.size);  // size = 11 + 2p + 2wh + extra
          // The writer may add extra bytes to fill the last record. With w = 1 and no points or
          // extra, header and cells take 11 + 4 = 15 bytes, so filling one 16-byte record needs at
          // least one more. For this reason back.extra is not compared below.
          EXPECT_GE(s.records[7], extra);
          IndexEntry e{"x", 0, s.size, s.count, s.packed};
          WindowImage back;
          ASSERT_TRUE(loadWindowImage(e, s.records.data(), s.records.size(), back, error)) << error;
          EXPECT_EQ(back.cells, img.cells);
          EXPECT_EQ(back.savePoints, img.savePoints);
          EXPECT_EQ(back.flags, img.flags);
        }
      }
    }
  }
}

TEST(FormatsWindowLibrary, UnpackedRecordLayoutIsByteExact) {
  WindowImage img = plainWindow(2, 1, 0x70, kTemporaryFlag);
  img.left = 5;
  img.top = 6;
  img.cursorColumn = 2;
  img.cursorRow = 1;
  img.cursorSize = 7;
  img.savePoints = {{2, 1}};
  img.cells = {makeCell('A', 0x70), makeCell('B', 0x1F)};
  img.extra = {9};
  // Width, height, left, top, cursor column, row and size, extra count, flags with the low byte
  // first, save point count: 11 bytes. Then come the save point (2, 1), two cells as character and
  // attribute, and one extra byte: 11 + 2 + 4 + 1 = 18.
  const std::vector<uint8_t> expected = {2,    1, 5, 6, 2,   1,    7,   1,    0x08,
                                         0x70, 1, 2, 1, 'A', 0x70, 'B', 0x1F, 9};
  EXPECT_EQ(encodeWindowImage(img), expected);
  WindowImage back;
  std::string error;
  ASSERT_TRUE(decodeWindowImage(expected.data(), expected.size(), back, error)) << error;
  EXPECT_EQ(encodeWindowImage(back), expected);
  // One byte short, the length no longer agrees with the counts in the header; 10 bytes do not
  // even hold the 11 fixed ones.
  EXPECT_FALSE(decodeWindowImage(expected.data(), expected.size() - 1, back, error));
  EXPECT_NE(error.find("does not match"), std::string::npos) << error;
  EXPECT_FALSE(decodeWindowImage(expected.data(), 10, back, error));
}

TEST(FormatsWindowLibrary, LoaderRefusesEntriesThatDisagreeWithTheImage) {
  WindowImage img = plainWindow(4, 3, 0x07);
  img.cells[5] = makeCell('x', 0x70);  // not packable
  StoredImage s;
  std::string error;
  ASSERT_TRUE(storeWindowImage(img, s, error));
  std::vector<uint8_t> wlb = s.records;
  IndexEntry good{"x", 0, s.size, s.count, 0};
  struct Case {
    const char* what;
    IndexEntry entry;
    size_t wlbSize;
    const char* message;
  };
  // Each case bends one value and leaves the rest sound, so that the intended check is the one
  // that answers. The image needs 11 + 24 = 35 bytes, hence three 16-byte records: a size of 47 is
  // below the 48 they hold, and two records give only 32 bytes, too few for the cells.
  const Case cases[] = {
      {"no records", {"x", 0, s.size, 0, 0}, wlb.size(), "no image records"},
      {"negative start", {"x", -1, s.size, s.count, 0}, wlb.size(), "negative image start"},
      {"past the file", {"x", 1, s.size, s.count, 0}, wlb.size(), "past the end"},
      {"truncated file", good, wlb.size() - 1, "past the end"},
      {"count over size", {"x", 0, uint16_t(s.count * 16 - 1), s.count, 0}, wlb.size(), "exceeds size"},
      {"size mismatch", {"x", 0, uint16_t(s.size + 16), s.count, 0}, wlb.size(), "does not match"},
      {"records too few", {"x", 0, s.size, int16_t(s.count - 1), 0}, wlb.size(), "end before the cells"},
  };
  for (const Case& c : cases) {
    WindowImage back;
    EXPECT_FALSE(loadWindowImage(c.entry, wlb.data(), c.wlbSize, back, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  // Here the entry is sound and the image itself is damaged.
  std::vector<uint8_t> bad = wlb;
  bad[0] = 0;  // width 0
  WindowImage back;
  EXPECT_FALSE(loadWindowImage(good, bad.data(), bad.size(), back, error));
  EXPECT_NE(error.find("outside 1..80"), std::string::npos) << error;
}

TEST(FormatsWindowLibrary, IndexReaderRefusesCorruptIndexes) {
  std::vector<NamedWindow> windows = {
      {"b", plainWindow(1, 1, 7)}, {"a", plainWindow(1, 1, 7)}, {"c", plainWindow(1, 1, 7)}};
  std::vector<uint8_t> win, wlb;
  std::string error;
  ASSERT_TRUE(buildWindowLibrary(windows, win, wlb, error));
  struct Case {
    const char* what;
    void (*change)(std::vector<uint8_t>&);
    const char* message;
  };
  // The index starts with a 20-byte record whose bytes 2 and 3 are the entry count; 0xFF in the
  // high byte turns 3 into -253. Entries follow from byte 20, each with its name length first, so
  // 21 and 41 are the only letters of the first two names and swapping them swaps the names.
  const Case cases[] = {
      {"part record", [](std::vector<uint8_t>& w) { w.pop_back(); }, "whole number of 20-byte records"},
      {"empty", [](std::vector<uint8_t>& w) { w.clear(); }, "whole number"},
      {"count beyond file", [](std::vector<uint8_t>& w) { w[2] = 4; }, "holds 3 entries"},
      {"negative count", [](std::vector<uint8_t>& w) { w[3] = 0xFF; }, "outside 0..16383"},
      {"long name", [](std::vector<uint8_t>& w) { w[20] = 13; }, "name length 13"},
      {"upper case", [](std::vector<uint8_t>& w) { w[21] = 'B'; }, "not lower case"},
      {"tree order", [](std::vector<uint8_t>& w) { std::swap(w[21], w[41]); }, "search-tree order"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = win;
    c.change(bad);
    std::vector<IndexEntry> entries;
    EXPECT_FALSE(readWindowIndex(bad.data(), bad.size(), entries, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  std::vector<NamedWindow> back;
  // The index is intact but the image file lacks its last 16 bytes, so the error has to say which
  // window is affected.
  EXPECT_FALSE(readWindowLibrary(win.data(), win.size(), wlb.data(), wlb.size() - 16, back, error));
  EXPECT_NE(error.find("window \""), std::string::npos) << error;
}

TEST(FormatsWindowLibrary, EveryCorruptByteGivesAnErrorOrSoundWindows) {
  // At 3 by 3 with a border, a has the smallest size allowed, so a smaller width or height breaks
  // the border rule. Its cells are uniform while those of b are not, which puts both packed and
  // unpacked images under test.
  WindowImage a = plainWindow(3, 3, 0x1E, 1);
  a.savePoints = {{1, 1}};
  WindowImage b = plainWindow(2, 2, 0x07);
  b.cells[1] = makeCell('x', 0x70);
  std::vector<uint8_t> win, wlb;
  std::string error;
  ASSERT_TRUE(buildWindowLibrary({{"a", a}, {"b", b}, {"c", b}}, win, wlb, error));
  // Treats the two files as one run of bytes: offsets from win.size() on fall into the image file.
  for (size_t at = 0; at < win.size() + wlb.size(); ++at) {
    for (uint8_t value : {uint8_t(0), uint8_t(0x7F), uint8_t(0xFF)}) {
      std::vector<uint8_t> w = win, l = wlb;
      (at < w.size() ? w[at] : l[at - w.size()]) = value;
      std::vector<NamedWindow> back;
      // Being accepted is no failure, since a changed cell can still give a valid window; what is
      // read must then pass checkWindowImage.
      if (readWindowLibrary(w.data(), w.size(), l.data(), l.size(), back, error)) {
        for (const NamedWindow& nw : back)
          EXPECT_TRUE(checkWindowImage(nw.image, error)) << at << ": " << error;
      } else {
        EXPECT_FALSE(error.empty()) << at;
      }
    }
  }
}

}  // namespace

namespace {

// The program refuses to load a framed window with no room for its frame, so
// the writer and the checker refuse it too.
TEST(FormatsWindowLibrary, FramedWindowsNeedThreeByThree) {
  // The style sits in the low bits of flags, and 0 means no border, which is why 80 by 1 passes
  // with style 0 and fails with style 1. Each refused size is short in one dimension only.
  struct Case {
    int w, h, style;
    bool ok;
  } cases[] = {{3, 3, 4, true}, {80, 1, 0, true}, {2, 3, 3, false}, {80, 1, 1, false}, {3, 2, 5, false}};
  for (const Case& c : cases) {
    formats::WindowImage img = plainWindow(c.w, c.h, 0x07, uint16_t(c.style));
    std::string error;
    EXPECT_EQ(formats::checkWindowImage(img, error), c.ok) << c.w << "x" << c.h << " style " << c.style;
    if (!c.ok) {
      EXPECT_NE(error.find("too small for a border"), std::string::npos) << error;
    }
  }
}

}  // namespace
