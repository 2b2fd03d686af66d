// Choosing and loading sets: the set list and its prompt, data files on
// other drives, the disk prompts and files that are too short.
#include "formats/catalogue.h"
#include "formats/status_file.h"
#include "spine_harness.h"

namespace {

using spine::Disk;
using spine::RunResult;

// A catalogue record like the fixture set's of that section, with another
// title (and dictionary name).
std::string entry(const std::string& title, const std::string& section, const std::string& dict) {
  formats::CatalogueEntry e = spine::fixtureEntry(section);
  e.setTitle = title;
  e.dictFileName = dict;
  auto bytes = formats::encodeCatalogueEntry(e);
  return std::string(bytes.begin(), bytes.end());
}
const std::string kAud = entry("Spine Auditing Set", "AUD", "AUDDICT");
const std::string kBlw = entry("Spine Business Law Set", "BLW", "LAWDICT");

bool showsList(const std::string& screen) { return screen.find("QTFRAME") != std::string::npos; }
bool showsPrompt(const std::string& screen) {
  return screen.find("Select a Question Set") != std::string::npos;
}

std::string row(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i < r; ++i) std::getline(in, line);
  return line;
}

TEST(SpineSets, ASingleSetLoadsWithoutAPromptAndAgainAfterTheList) {
  Disk disk;
  disk.writeHeader({kAud});
  const std::string before = disk.read("AUD.SST");
  RunResult r = disk.run("@snap Esc @snap");
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  for (const std::string& s : r.screens) {
    EXPECT_TRUE(showsList(s)) << s;
    EXPECT_FALSE(showsPrompt(s));
  }
  EXPECT_EQ(r.tonesAt(spine::kClickHz), 0);
  EXPECT_EQ(disk.read("AUD.SST"), before);
}

TEST(SpineSets, ThePromptRepeatsUntilADigitOfTheList) {
  Disk disk;
  // Out of range, a letter, Enter (the default '#'), F1 (the set help, left
  // with Esc) and 0 all ask again.
  RunResult r = disk.run("@snap 3 @snap x Enter F1 @snap Esc 0 @snap 2 @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 6u);
  for (int i : {0, 1, 3, 5}) EXPECT_TRUE(showsPrompt(r.screens[i])) << i << "\n" << r.screens[i];
  EXPECT_NE(r.screens[2].find("QSHELP"), std::string::npos) << r.screens[2];
  EXPECT_TRUE(showsList(r.screens[4]));
  EXPECT_EQ(row(r.screens[0], 25).substr(69), "F1 .. Help ");
  // "Select a Question Set . . . " and " # " centred on row 24: the cursor on the '#'.
  EXPECT_EQ(row(r.screens[0], 24).find("#"), 53u);
  EXPECT_EQ(r.cursors[0][0], 54);
  EXPECT_EQ(r.cursors[0][1], 24);
  // One click for every prompt shown: six up to the choice, one after the list.
  EXPECT_EQ(r.tonesAt(spine::kClickHz), 7);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, spine::kFarewell);
}

TEST(SpineSets, TheListIsCentredAndAtLeast25Wide) {
  struct Case {
    std::string title1, title2;
    int left, width;
  } cases[] = {{"A", "B", 27, 25}, {std::string(30, 't'), "B", 20, 40}, {std::string(60, 'w'), "B", 5, 70}};
  for (const Case& c : cases) {
    Disk disk;
    disk.writeHeader({entry(c.title1, "AUD", "AUDDICT"), entry(c.title2, "BLW", "LAWDICT")});
    RunResult r = disk.run("@snap Esc");
    ASSERT_EQ(r.screens.size(), 1u);
    const std::string top = row(r.screens[0], 5);
    // Frame characters take three bytes in the transcript.
    EXPECT_EQ(top.find("\u2554"), size_t(c.left - 1)) << c.width << "\n" << r.screens[0];
    EXPECT_EQ(top.find("\u2557"), size_t(c.left - 1 + 3 * (c.width - 1))) << c.width;
    EXPECT_EQ(row(r.screens[0], 12).find("\u255a"), size_t(c.left - 1)) << "height setCount + 6";
  }
}

TEST(SpineSets, OnlyTheFirstFourRecordsAreListed) {
  Disk disk;
  disk.writeHeader({entry("S1", "AUD", "AUDDICT"), entry("S2", "BLW", "LAWDICT"),
                    entry("S3", "AUD", "AUDDICT"), entry("S4", "BLW", "LAWDICT"),
                    entry("S5", "AUD", "AUDDICT")});
  RunResult r = disk.run("@snap 5 @snap 4 @snap");
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_NE(r.screens[0].find("4.  S4"), std::string::npos);
  EXPECT_EQ(r.screens[0].find("S5"), std::string::npos);
  EXPECT_TRUE(showsPrompt(r.screens[1]));
  EXPECT_TRUE(showsList(r.screens[2]));
}

TEST(SpineSets, DataFilesFoundOnlyOnDriveBAreReadThereAndTheStatusGoesBackToC) {
  Disk disk;
  disk.writeHeader({kAud});
  const std::string status = disk.read("AUD.SST");
  disk.moveToDriveB({"AUDDICT.DIK", "AUD.SST"});
  RunResult r = disk.run("@snap Esc");
  ASSERT_GE(r.screens.size(), 1u);
  EXPECT_TRUE(showsList(r.screens[0])) << r.screens[0];
  EXPECT_EQ(r.tonesAt(spine::kRefusalHz), 0);
  ASSERT_TRUE(disk.has("AUD.SST"));
  EXPECT_EQ(disk.read("AUD.SST"), status);
}

TEST(SpineSets, DiskPromptsRetryOnAKeyAndEndOnEsc) {
  struct Case {
    const char* missing;
    const char* message;
    int refusalTones;  // the dictionary prompt sounds one per try, the status prompt none
  } cases[] = {
      {"AUDDICT.DIK", "No AUDDICT.DIK file found! Insert disk & press any key (or Esc to exit)", 2},
      {"AUD.SST", "AUD.SST file not found! Insert disk & press any key (Esc to exit)", 0},
  };
  for (const Case& c : cases) {
    Disk disk;
    disk.writeHeader({kAud});
    disk.remove(c.missing);
    RunResult r = disk.run("@snap x @snap Esc @snap");
    ASSERT_EQ(r.screens.size(), 2u) << c.missing;
    for (const std::string& s : r.screens) EXPECT_NE(row(s, 25).find(c.message), std::string::npos) << s;
    EXPECT_EQ(r.tonesAt(spine::kRefusalHz), c.refusalTones) << c.missing;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, spine::kFarewell);
  }
}

TEST(SpineSets, ShortDataFilesAreRunTimeFailures) {
  struct Case {
    const char* file;
    int cut;  // bytes taken off the end
  } cases[] = {{"AUDDICT.DIK", 1}, {"AUD.SST", 1}, {"AUD.SST", formats::kStatusFileSize}};
  for (const Case& c : cases) {
    Disk disk;
    disk.writeHeader({kAud});
    const std::string whole = disk.read(c.file);
    disk.write(c.file, whole.substr(0, whole.size() - size_t(c.cut)));
    RunResult r = disk.run("@snap Esc");
    EXPECT_EQ(r.exitCode, 100) << c.file << " " << c.cut;
    EXPECT_NE(r.output.find("FATAL error"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Runtime error 100 at"), std::string::npos) << r.output;
    EXPECT_TRUE(r.screens.empty());
  }
}

}  // namespace
