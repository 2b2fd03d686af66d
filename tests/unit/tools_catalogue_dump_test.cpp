#include <gtest/gtest.h>

#include <cstdio>

#include "commands.h"
#include "dump.h"
#include "formats/catalogue.h"
#include "tool_io.h"
#include "tools_test_support.h"

namespace {

std::string dumpToString(const std::vector<std::string>& paths, int expectedStatus = 0) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(authoring::dumpFiles(paths, "", -1, f, stderr), expectedStatus);
  std::rewind(f);
  std::string s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

std::vector<uint8_t> bytesOf(const std::string& path) {
  std::vector<uint8_t> b;
  std::string error;
  EXPECT_TRUE(authoring::readFileBytes(path, b, error)) << error;
  return b;
}

void writeEntry(const std::string& path, const formats::CatalogueEntry& e) {
  auto r = formats::encodeCatalogueEntry(e);
  tools_test::writeBytes(path, std::vector<uint8_t>(r.begin(), r.end()));
}

TEST(ToolsCatalogue, WritesEntriesInOrderAndRefusesBadOnes) {
  tools_test::TempDir dir;
  const char* codes[] = {"PRC", "AUD", "BLW", "THY", "AUD"};
  for (int k = 0; k < 5; ++k)
    writeEntry(dir.file(std::to_string(k) + ".cat"), {"Set " + std::to_string(k), codes[k], "D", 3, 2});
  std::string header = dir.file("HEADER");
  ASSERT_EQ(authoring::catalogueCommand({header, dir.file("0.cat"), dir.file("1.cat")}), 0);
  std::vector<uint8_t> bytes = bytesOf(header);
  ASSERT_EQ(bytes.size(), 214u);
  EXPECT_EQ(formats::decodeCatalogueEntry(bytes.data()).sectionCode, "PRC");
  EXPECT_EQ(formats::decodeCatalogueEntry(bytes.data() + 107).setTitle, "Set 1");
  std::string text = dumpToString({header});
  EXPECT_NE(text.find("catalogue: 2 entries"), std::string::npos) << text;
  EXPECT_NE(text.find("  section: AUD\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  dictionary entries: 3\n"), std::string::npos) << text;

  std::remove(header.c_str());
  std::vector<std::string> five = {header};
  for (int k = 0; k < 4; ++k) five.push_back(dir.file(std::to_string(k) + ".cat"));
  EXPECT_EQ(authoring::catalogueCommand(five), 0);
  five.push_back(dir.file("4.cat"));
  std::remove(header.c_str());
  EXPECT_EQ(authoring::catalogueCommand(five), 1);                                            // five entries
  EXPECT_EQ(authoring::catalogueCommand({header, dir.file("1.cat"), dir.file("4.cat")}), 1);  // AUD twice
  tools_test::writeBytes(dir.file("short.cat"), std::vector<uint8_t>(106));
  EXPECT_EQ(authoring::catalogueCommand({header, dir.file("short.cat")}), 1);
  writeEntry(dir.file("bad.cat"), {"x", "aud", "D", 3, 2});
  EXPECT_EQ(authoring::catalogueCommand({header, dir.file("bad.cat")}), 1);
  EXPECT_FALSE(tools_test::exists(header));
  EXPECT_EQ(authoring::catalogueCommand({header, dir.file("missing.cat")}), 1);
  EXPECT_EQ(authoring::catalogueCommand({"--help"}), 0);
}

TEST(ToolsDump, StatusFileShowsRunStateAndRecords) {
  tools_test::TempDir dir;
  formats::StatusFile s;
  s.examMode = 1;
  s.examDuration = {1, 2, 3, 4};
  s.aicpaView = 1;
  for (int m = 1; m <= 44; ++m) s.moduleIncluded.add(m);
  s.moduleIncluded.remove(7);
  s.sectionAreaIncluded[2].add(76);
  s.questions[1] = {3, 5, 1, 'C', 1, 1, {0, 1, 2, 30}, 'C', 2, 7, 12, {0xAB, 0xCD}, '*'};
  std::array<uint8_t, formats::kStatusFileSize> bytes;
  formats::encodeStatus(s, bytes);
  tools_test::writeBytes(dir.file("AUD.SST"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::string text = dumpToString({dir.file("AUD.SST")});
  for (const char* line :
       {"  examMode: 1 (EXAM)\n", "  examDuration: 1:02:03.04\n", "  aicpaView: 1 (AICPA view)\n",
        "  moduleIncluded: 1-6 8-44\n", "  sectionAreaIncluded[THY]: 76\n",
        "  sectionAreaIncluded[AUD]: none\n", "records 3 to 510 hold nothing"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_NE(
      text.find(
          "    2      2    7      3    5   1   C      C       1    1 0:01:02.30    '*'         12 ab cd"),
      std::string::npos)
      << text;
  tools_test::writeBytes(dir.file("BAD.SST"), std::vector<uint8_t>(100));
  dumpToString({dir.file("BAD.SST")}, 1);
  dumpToString({dir.file("unknown.bin")}, 1);
}

TEST(ToolsDump, WindowLibraryDumpCompilesBackToTheSameFiles) {
  tools_test::TempDir dir;
  tools_test::writeText(dir.file("src/a.window"),
                        "name: frame\nsize: 20 4\nposition: 2 3\nborder: 4\ncolours: 14 1\nframe: auto\n"
                        "title: \" T \"\nsavepoint: 1 1\npicture:\n\n x@F12red@H1hi@S1s\n @001@@\n\nend\n");
  tools_test::writeText(dir.file("src/b.window"),
                        "name: Plain\nsize: 5 1\nkind: temporary\npicture:\nab\nend\n");
  std::string lib = dir.file("cpa");
  ASSERT_EQ(authoring::windowsCommand({dir.file("src"), lib}), 0);
  std::string text = dumpToString({lib + ".wlb"});
  // Split the dump into one source per window and compile those.
  size_t at = 0;
  int count = 0;
  while ((at = text.find("\nname: ", at)) != std::string::npos) {
    size_t end = text.find("\nend\n", at);
    ASSERT_NE(end, std::string::npos);
    tools_test::writeText(dir.file("again/" + std::to_string(count++) + ".window"),
                          text.substr(at + 1, end + 4 - at));
    at = end;
  }
  ASSERT_EQ(count, 2) << text;
  ASSERT_EQ(authoring::windowsCommand({dir.file("again"), dir.file("again_lib")}), 0) << text;
  EXPECT_EQ(bytesOf(dir.file("again_lib.win")), bytesOf(lib + ".win"));
  EXPECT_EQ(bytesOf(dir.file("again_lib.wlb")), bytesOf(lib + ".wlb")) << text;
  EXPECT_NE(text.find("packed"), std::string::npos);
}

}  // namespace
