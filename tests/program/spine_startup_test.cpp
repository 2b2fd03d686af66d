// Start-up as a whole: the introduction, the early key, and every missing or
// bad file ending the program as it should.
#include "formats/catalogue.h"
#include "spine_harness.h"

namespace {

using spine::Disk;
using spine::RunResult;

// The fixture's AUD record with the given fields.
std::string headerRecord(const std::string& title, const std::string& section, const std::string& dict,
                         int questions) {
  // The fields not set below keep the fixture's values, so a case built here differs from a good
  // HEADER just in what it passes. The result is one encoded record, which can replace the whole
  // HEADER file.
  formats::CatalogueEntry e = spine::fixtureEntry("AUD");
  e.setTitle = title;
  e.sectionCode = section;
  e.dictFileName = dict;
  e.questionCount = int16_t(questions);
  auto bytes = formats::encodeCatalogueEntry(e);
  return std::string(bytes.begin(), bytes.end());
}

TEST(SpineStartup, WithoutIntroductionTheSetListComesFirst) {
  Disk disk;
  // The one snapshot is taken at the first screen that waits for a key, and Esc then ends the
  // program from there.
  RunResult r = disk.run("@snap Esc");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, spine::kFarewell);
  ASSERT_GE(r.screens.size(), 1u);
  EXPECT_NE(r.screens[0].find("Question Set List"), std::string::npos);
  EXPECT_NE(r.screens[0].find("Select a Question Set . . .  #"), std::string::npos);
  // No closing tone was sounded, so the introduction was skipped and not merely passed through
  // quickly.
  EXPECT_EQ(r.tonesAt(spine::kIntroEndHz), 0);
}

TEST(SpineStartup, IntroductionShowsItsLinesCentredAndEndsWithItsTone) {
  Disk disk;
  // A line longer than 80 characters is cut; CR LF and LF both end lines.
  disk.write("Intro.txt", "Welcome\r\n@F14Second line\n" + std::string(79, 'x') + "yz\r\n");
  // The first snapshot shows the introduction, Space ends it, and the second snapshot shows what
  // follows. Esc then leaves from the set list.
  RunResult r = disk.run("@snap Space @snap Esc");
  ASSERT_GE(r.screens.size(), 2u);
  std::istringstream rows(r.screens[0]);
  std::string row1, row2, row3;
  std::getline(rows, row1);
  std::getline(rows, row2);
  std::getline(rows, row3);
  // Seven letters leave 73 of 80 columns. The odd column goes to the right: 36 blanks before the
  // text, 37 after it. The comparison also shows that a snapshot row keeps its trailing blanks.
  EXPECT_EQ(row1, std::string(36, ' ') + "Welcome" + std::string(37, ' '));
  // The 11 letters leave 69 columns, so the text starts at 34. That holds only if the four
  // characters of the @F14 prefix take no columns and are left out of the width.
  EXPECT_EQ(row2.find("Second line"), 34u);
  // The line has 81 characters, one too many, so the z is lost and the y stands in the last
  // column.
  EXPECT_EQ(row3, std::string(79, 'x') + "y");
  EXPECT_NE(r.screens[0].find("Press any key to begin the program"), std::string::npos);
  EXPECT_EQ(r.tonesAt(spine::kIntroEndHz), 1);
  EXPECT_NE(r.screens[1].find("Question Set List"), std::string::npos);
  EXPECT_EQ(r.screens[1].find("Welcome"), std::string::npos);
}

TEST(SpineStartup, KeysTypedDuringStartUpAreSwallowed) {
  // Digits waiting before the set prompt would choose a set if they were kept.
  Disk disk;
  // The keys marked ^ come before the first prompt. A single snapshot that still asks for a set
  // shows that neither digit was taken as the answer.
  RunResult r = disk.run("^1 ^2 @snap Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_NE(r.screens[0].find("Select a Question Set"), std::string::npos) << r.screens[0];
  EXPECT_EQ(r.exitCode, 0);
}

TEST(SpineStartup, AnEarlyF1OpensTheHelpTopicsAndTheKeysAfterItAreDropped) {
  Disk disk;
  // The first Esc closes help and the second leaves the set list, hence two snapshots.
  RunResult r = disk.run("^F1 ^1 @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_NE(r.screens[0].find("QTHELP"), std::string::npos) << r.screens[0];
  EXPECT_EQ(r.screens[0].find("Question Set List"), std::string::npos);
  // Help opens over the title screen, before HEADER is read.
  EXPECT_NE(r.screens[0].find("SPINE FIXTURE TITLE"), std::string::npos);
  EXPECT_NE(r.screens[1].find("Select a Question Set"), std::string::npos) << r.screens[1];
  EXPECT_EQ(r.screens[1].find("For Instructions"), std::string::npos);
}

TEST(SpineStartup, MissingOrBadFilesEndTheProgram) {
  struct Case {
    const char* what;
    std::vector<std::string> remove;
    // An empty string here means that HEADER is left alone, so this field cannot ask for a HEADER
    // of no bytes. That case is picked out by its name in the loop below.
    std::string header;  // replaces HEADER when not empty
    int exitCode;
    const char* report;  // start of the report after the two empty lines
  } cases[] = {
      {"no cpa library", {"cpa.win"}, "", 0, "  Thanks for using CPA Examora!!\n"},
      {"no help library", {"dariziv.wlb"}, "", 0, "  Thanks for using CPA Examora!!\n"},
      {"no HEADER", {"HEADER"}, "", 0, "  Thanks for using CPA Examora!!\n"},
      {"no list menu", {"QTmenu.str"}, "", 2, "  CPA Examora has encountered a FATAL error!"},
      {"no question-screen menu", {"QSmenu.txt"}, "", 2, "  CPA Examora has encountered a FATAL error!"},
      {"bad section", {}, headerRecord("T", "XYZ", "AUDDICT", 2), 0, "  Thanks for using"},
      {"lower-case section", {}, headerRecord("T", "aud", "AUDDICT", 2), 0, "  Thanks for using"},
      {"empty HEADER", {}, std::string(), 0, "  Thanks for using"},
      {"dictionary in a directory", {}, headerRecord("T", "AUD", "..\\AUDDICT", 2), 0, "  Thanks for using"},
      {"dictionary with a drive", {}, headerRecord("T", "AUD", "B:AUDDICT", 2), 0, "  Thanks for using"},
      {"dictionary with an extension", {}, headerRecord("T", "AUD", "AUD.X", 2), 0, "  Thanks for using"},
      {"dictionary name too long", {}, headerRecord("T", "AUD", "AUDDICT12", 2), 0, "  Thanks for using"},
      {"no questions", {}, headerRecord("T", "AUD", "AUDDICT", 0), 201, "  CPA Examora has encountered"},
      {"too many questions", {}, headerRecord("T", "AUD", "AUDDICT", 511), 201, "  CPA Examora has"},
  };
  // Each case gets a fresh disk, so a file removed or replaced for one case is back for the next.
  for (const Case& c : cases) {
    Disk disk;
    for (const std::string& name : c.remove) disk.remove(name);
    // This compares the text of the case, so renaming "empty HEADER" in the table would silently
    // turn it into a run with the good HEADER.
    if (std::string(c.what) == "empty HEADER") disk.write("HEADER", "");
    if (!c.header.empty()) disk.write("HEADER", c.header);
    RunResult r = disk.run("@snap Esc");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
    // rfind with position 0 can match at the very start only, so this is a "starts with" test. The
    // two line feeds in front belong to the report.
    EXPECT_EQ(r.output.rfind("\n\n" + std::string(c.report), 0), 0u) << c.what << ":\n" << r.output;
    // The program ended before it asked for anything.
    EXPECT_TRUE(r.screens.empty()) << c.what;
    // The table gives just the start of each report. An ordinary ending must match the farewell to
    // the last byte, while for exit codes 2 and 201 the rest of the message is left open.
    if (c.exitCode == 0) {
      EXPECT_EQ(r.output, spine::kFarewell) << c.what;
    }
  }
}

TEST(SpineStartup, TheDisplayChoosesBetweenRefsAndRefsMono) {
  // A library without one of the two: only the display that needs it fails
  // to take it, and the window library reports that on screen.
  struct Case {
    const char* leftOut;
    const char* display;
    bool reported;
  } cases[] = {{"refs.window", "EXAMORA_DISPLAY=mono", false},
               {"refs.window", "EXAMORA_DISPLAY=colour", true},
               {"refsmono.window", "EXAMORA_DISPLAY=colour", false},
               {"refsmono.window", "EXAMORA_DISPLAY=mono", true}};
  for (const Case& c : cases) {
    Disk disk;
    const spine::fs::path sources = disk.path("sources");
    // Without options, fs::copy makes the target directory and copies the files directly inside
    // it, but does not go down into subdirectories.
    spine::fs::copy(spine::fixtureSources() + "/cpa", sources);
    spine::fs::remove(sources / c.leftOut);
    // The library is built again from the reduced sources onto this case's disk. A failed build
    // stops the test here, as the run would otherwise not be using the library the case is about.
    ASSERT_EQ(spine::shell(std::string(EXAMORA_MAKE) + " windows " + sources.string() + " " +
                           disk.path("cpa").string() + " > /dev/null"),
              0);
    // Only the first snapshot is judged. It holds either the set list or whatever was put up
    // before it.
    RunResult r = disk.run("@snap Enter @snap Esc", {c.display});
    ASSERT_GE(r.screens.size(), 1u) << c.leftOut << " " << c.display;
    const bool listFirst = r.screens[0].find("Question Set List") != std::string::npos;
    EXPECT_EQ(listFirst, !c.reported) << c.leftOut << " " << c.display << "\n" << r.screens[0];
  }
}

}  // namespace
