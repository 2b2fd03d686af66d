/*
 * Builds a minimal program disk in a temporary directory and checks that it passes verification,
 * then damages one part at a time and looks for the matching complaint. The Disk constructor fills
 * in-memory models of windows, menus, catalogue entry and status; a test changes them, and write()
 * then encodes them into files. Changes must therefore be made before write() runs. Damage that
 * the encoders could not express is applied to the finished bytes through a hook. Results are read
 * both from the report of checkDisk() and from the exit status of verifyCommand().
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands.h"
#include "disk_check.h"
#include "formats/catalogue.h"
#include "formats/menu_file.h"
#include "formats/question_file.h"
#include "formats/status_file.h"
#include "formats/window_library.h"
#include "tools_test_support.h"
#include "window_requirements.h"

namespace {

using namespace formats;

// Makes a blank window without a border. The 0x07 in the high byte of the flags matches the
// attribute of its cells, and the sizes must fit into one byte.
WindowImage window(int w, int h, int left = 1, int top = 1) {
  WindowImage img;
  img.width = uint8_t(w);
  img.height = uint8_t(h);
  img.left = uint8_t(left);
  img.top = uint8_t(top);
  img.flags = 0x0700;
  img.cells.assign(size_t(w * h), makeCell(' ', 0x07));
  return img;
}

// A small program disk that verify accepts; tests break one part at a time.
struct Disk {
  std::vector<NamedWindow> cpa, help;
  std::vector<MenuNode> qtMenu, qsMenu;
  CatalogueEntry entry{"Auditing", "AUD", "AUDDICT", 256, 1};
  StatusFile status;
  // Each part ends with a bar and \r breaks lines. The first part has six lines, counting the
  // empty one, and the question window must have room for them; the four others start with the
  // letter of the choice they explain.
  std::string text = "Which one?\r\rA. one\rB. two\rC. three\rD. four|A\rWrong.|B\rRight.|C\rNo.|D\rNo.|";
  // Receives the status, question file and dictionary bytes, in that order, after encoding and
  // just before they are written. That allows wrong file sizes, which the encoders do not produce.
  std::function<void(std::vector<uint8_t>&, std::vector<uint8_t>&, std::vector<uint8_t>&)> spoilSet;
  // Left empty, this is filled from the entry by write(). A test that sets it gets exactly those
  // bytes as HEADER.
  std::vector<uint8_t> header;

  Disk() {
    // The windows are derived from the program's own requirement table, so the fixture follows
    // when a requirement is added or changed.
    for (const authoring::WindowRequirement& r : authoring::windowRequirements()) {
      // The width is the larger of the columns and footer needed. The lower bound of 1 keeps a
      // window from having no cells where the table gives 0.
      int w = std::max({r.columns, r.footer, 1}), h = std::max(r.rows, 1);
      // These two hold menu names and descriptions, whose width depends on the menus and not on
      // the table alone. With 12 columns they are reported as too narrow.
      if (r.name == "menu" || r.name == "explanation") w = 80;
      if (r.name == "question") h = 24;
      NamedWindow nw{windowNameKey(r.name), window(w, h)};  // cut to 12, as sources must
      if (r.savePoint1) nw.image.savePoints = {{1, 1}};
      (r.library == authoring::kProgramLibrary ? cpa : help).push_back(nw);
    }
    qtMenu = {{"Mark", "Mark the current question", 'K', {}}, {"Help", "Help topics", 187, {}}};
    qsMenu = {{"Next", "Next question", '+', {}}};
    QuestionRecord& q = status.questions[0];
    // Module, area and key lie within what the checker accepts for AUD, where modules run to 44
    // and areas to 13. The cases below move one of them out of range.
    q.module = 3;
    q.area = 1;
    q.key = 'B';
    q.number = q.originalNumber = 1;
  }

  // Encodes the models into the files of a disk. A failed ASSERT here returns only from this
  // method, so the calling test goes on with an incomplete directory.
  void write(const std::string& dir) {
    std::vector<uint8_t> win, wlb;
    std::string error;
    for (auto [windows, base] : {std::pair{&cpa, "cpa"}, std::pair{&help, "dariziv"}}) {
      ASSERT_TRUE(buildWindowLibrary(*windows, win, wlb, error)) << error;
      tools_test::writeBytes(dir + "/" + base + ".win", win);
      tools_test::writeBytes(dir + "/" + base + ".wlb", wlb);
    }
    for (auto [menu, base] : {std::pair{&qtMenu, "QTmenu"}, std::pair{&qsMenu, "QSmenu"}}) {
      MenuFiles f;
      ASSERT_TRUE(buildMenuFiles(*menu, f, error)) << error;
      // The records are laid out back to back, so item k starts at k times the item size and the
      // buffer must be sized before encoding.
      std::vector<uint8_t> str(f.items.size() * kMenuItemSize);
      for (size_t k = 0; k < f.items.size(); ++k) encodeMenuItem(f.items[k], &str[k * kMenuItemSize]);
      tools_test::writeBytes(dir + "/" + base + ".str", str);
      tools_test::writeBytes(dir + "/" + base + ".txt", f.text);
    }
    // The encoded header is kept in the member, so a change to the entry after the first write()
    // no longer has an effect.
    if (header.empty()) {
      auto r = encodeCatalogueEntry(entry);
      header.assign(r.begin(), r.end());
    }
    tools_test::writeBytes(dir + "/HEADER", header);
    // Dictionary: code c is the single character c.
    std::vector<uint8_t> dik(896, 0);
    // Entries take three bytes with the character in the last one: code 65, the letter A, goes to
    // byte 197. The highest code, 255, reaches byte 767, inside the 896 bytes.
    for (int c = 1; c < 256; ++c) dik[size_t(3 * c + 2)] = uint8_t(c);
    // With that dictionary every character of the text is its own code, so no compression step is
    // needed.
    std::vector<uint16_t> codes(text.begin(), text.end());
    std::vector<uint8_t> qs = encodeQuestionFile(codes, ' ');
    std::array<uint8_t, kStatusFileSize> sst;
    encodeStatus(status, sst);
    std::vector<uint8_t> sstBytes(sst.begin(), sst.end());
    if (spoilSet) spoilSet(sstBytes, qs, dik);
    tools_test::writeBytes(dir + "/AUD.SST", sstBytes);
    tools_test::writeBytes(dir + "/aud.qs", qs);  // found regardless of case
    tools_test::writeBytes(dir + "/AUDDICT.DIK", dik);
  }
};

// Returns a reference into the list so that a case can change the window in place. An unknown name
// throws, since a misspelt one would otherwise leave the disk undamaged.
NamedWindow& find(std::vector<NamedWindow>& windows, const std::string& name) {
  for (NamedWindow& w : windows)
    if (w.name == name) return w;
  throw std::runtime_error("no fixture window " + name);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(ToolsVerify, SoundDiskPasses) {
  tools_test::TempDir dir;
  Disk disk;
  disk.write(dir.path());
  authoring::DiskReport report = authoring::checkDisk(dir.path());
  EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
  EXPECT_GT(report.windows, 40);
  EXPECT_EQ(report.menus, 2);
  EXPECT_EQ(report.sets, 1);
  EXPECT_EQ(authoring::verifyCommand({dir.path()}), 0);
  EXPECT_EQ(authoring::verifyCommand({"--help"}), 0);
  // A missing directory argument gives 2, apart from the 1 that a disk with problems gives.
  EXPECT_EQ(authoring::verifyCommand({}), 2);
}

TEST(ToolsVerify, EachBrokenPartIsReported) {
  struct Case {
    const char* what;
    std::function<void(Disk&)> spoil;
    const char* problem;
  };
  // Each entry pairs one change with a part of the expected message. "RestrictingQD" has 13
  // characters and is stored as "restrictingq", yet the report must give the full name. The title
  // window, 5 wide at column 78, would reach column 82 of an 80-column screen.
  const Case cases[] = {
      {"window missing", [](Disk& d) { std::erase_if(d.cpa, [](auto& w) { return w.name == "stats"; }); },
       "window \"stats\" missing"},
      {"window too small", [](Disk& d) { find(d.cpa, "stats").image = window(77, 21); }, "needs 77 x 22"},
      {"border takes room", [](Disk& d) { find(d.cpa, "score1").image.flags |= 3; }, "interior of 35 x 18"},
      {"long topic name cut to 12",
       [](Disk& d) { std::erase_if(d.help, [](auto& w) { return w.name == "restrictingq"; }); },
       "window \"RestrictingQD\" missing"},
      {"topic without save point", [](Disk& d) { find(d.help, "cr").image.savePoints.clear(); },
       "\"cr\" has no save point 1"},
      {"indicator off screen", [](Disk& d) { find(d.cpa, "mode").image = window(10, 5); },
       "column 32, row 22"},
      {"window off screen", [](Disk& d) { find(d.cpa, "title").image = window(5, 1, 78, 1); },
       "runs off the screen"},
      {"question rows", [](Disk& d) { find(d.cpa, "question").image = window(79, 7); },
       "a question part of 6 lines needs 8"},
      {"menu bar", [](Disk& d) { find(d.cpa, "menu").image = window(12, 1); }, "window \"menu\" holds 12"},
      {"description", [](Disk& d) { find(d.cpa, "explanation").image = window(12, 1); },
       "window \"explanation\" holds 12"},
      {"menu records", [](Disk& d) { d.qsMenu.assign(10, d.qsMenu[0]); }, "the program's buffer 10"},
      {"no HEADER entry", [](Disk& d) { d.header = {0}; }, "not whole 107-byte records"},
      {"section code", [](Disk& d) { d.entry.sectionCode = "AUX"; }, "\"AUX\" is not AUD"},
      {"question count", [](Disk& d) { d.entry.questionCount = 511; }, "question count 511 outside 1..510"},
      {"module", [](Disk& d) { d.status.questions[0].module = 45; }, "module 45 outside 1..44"},
      {"area of another section", [](Disk& d) { d.status.questions[0].area = 14; },
       "area 14 outside AUD's 1..13"},
      {"sub-topic", [](Disk& d) { d.status.questions[0].subtopic = 200; }, "area 1 has no sub-topic 200"},
      {"text record", [](Disk& d) { d.status.questions[0].textRecord = 40; }, "text record 40 outside the"},
      {"short dictionary", [](Disk& d) { d.spoilSet = [](auto&, auto&, auto& dik) { dik.resize(895); }; },
       "895 bytes; the program reads 896"},
      {"status size", [](Disk& d) { d.spoilSet = [](auto& sst, auto&, auto&) { sst.pop_back(); }; },
       "expected 12411"},
  };
  for (const Case& c : cases) {
    // A new directory and a new Disk for each case keep the damage of one from showing up in the
    // next.
    tools_test::TempDir dir;
    Disk disk;
    c.spoil(disk);
    disk.write(dir.path());
    authoring::DiskReport report = authoring::checkDisk(dir.path());
    std::string all = joined(report.problems);
    // The text is searched for in all problems together, because one change may cause several
    // reports.
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.what << ":\n" << all;
    EXPECT_EQ(authoring::verifyCommand({dir.path()}), 1) << c.what;
  }
}

TEST(ToolsVerify, MissingFilesAreNamed) {
  tools_test::TempDir dir;
  Disk disk;
  disk.write(dir.path());
  // One file is removed from each kind of group: a library's .wlb, a menu's text and a set's
  // question file. The partner files stay, so the report has to name the exact file missing.
  for (const char* name : {"dariziv.wlb", "QSmenu.txt", "aud.qs"})
    std::remove((dir.path() + "/" + name).c_str());
  std::string all = joined(authoring::checkDisk(dir.path()).problems);
  EXPECT_NE(all.find("window library dariziv missing (dariziv.wlb)"), std::string::npos) << all;
  EXPECT_NE(all.find("menu QSmenu missing (QSmenu.txt)"), std::string::npos) << all;
  // The report uses the upper-case name although the fixture wrote the file as aud.qs.
  EXPECT_NE(all.find("AUD.QS missing"), std::string::npos) << all;
}

}  // namespace
