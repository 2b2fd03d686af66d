#include <gtest/gtest.h>

#include <cstdio>

#include "commands.h"
#include "dump.h"
#include "key_names.h"
#include "menu_source.h"
#include "tools_test_support.h"

namespace {

const char kSource[] =
    "# the list menu\n"
    "\"Move\" \"Move the highlight\"\n"
    "  \"Top\" \"Go to the first question\" = Home   # comment\n"
    "  \"More\" \"Further moves\"\n"
    "    \"Page\" \"Page down\" = PgDn\n"
    "\n"
    "\"@H1M@H0ark\" \"Mark the \\\"current\\\" question\" = M\n"
    "\"Hash\" \"a \\\\ b\" = #\n";

std::string readAll(FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

TEST(ToolsMenuSource, ParsesTheTreeAndWritesItBack) {
  std::vector<formats::MenuNode> top;
  std::vector<std::string> errors;
  ASSERT_TRUE(authoring::parseMenuSource("m.menu", kSource, top, errors)) << errors[0];
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].children.size(), 2u);
  EXPECT_EQ(top[0].children[0].keyCode, 199);
  EXPECT_EQ(top[0].children[1].children[0].keyCode, 209);
  EXPECT_EQ(top[1].label, "@H1M@H0ark");
  EXPECT_EQ(top[1].description, "Mark the \"current\" question");
  EXPECT_EQ(top[2].keyCode, '#');
  EXPECT_EQ(top[2].description, "a \\ b");
  EXPECT_EQ(authoring::menuDepth(top), 3);
  std::vector<formats::MenuNode> back;
  std::string again = authoring::menuToSource(top);
  ASSERT_TRUE(authoring::parseMenuSource("m.menu", again, back, errors)) << again;
  EXPECT_EQ(authoring::menuToSource(back), again);
}

TEST(ToolsMenuSource, KeyNamesAndCodes) {
  const std::pair<const char*, int> names[] = {{"F1", 187},   {"F10", 196},  {"Home", 199},  {"Up", 200},
                                               {"PgUp", 201}, {"Left", 203}, {"Right", 205}, {"End", 207},
                                               {"Down", 208}, {"PgDn", 209}, {"Enter", 13},  {"Esc", 27},
                                               {"Space", 32}, {"Ctrl-A", 1}, {"Ctrl-Z", 26}, {"t", 't'},
                                               {"?", '?'},    {"#065", 65},  {"#255", 255}};
  for (auto [name, code] : names) {
    uint8_t c = 0;
    EXPECT_TRUE(authoring::keyCodeOf(name, c)) << name;
    EXPECT_EQ(c, code) << name;
    uint8_t again = 0;
    EXPECT_TRUE(authoring::keyCodeOf(authoring::keyNameOf(c), again) && again == c) << name;
  }
  for (const char* bad : {"F11", "Ctrl-a", "ab", "#256", "#", "", " "}) {
    uint8_t c;
    if (std::string(bad) == "#") continue;  // '#' alone is the character
    EXPECT_FALSE(authoring::keyCodeOf(bad, c)) << bad;
  }
}

TEST(ToolsMenuSource, RefusalsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "m.menu:0: the menu has no items"},
      {"  \"A\" \"a\" = A\n", "m.menu:1: the first item must not be indented"},
      {"\"A\" \"a\"\n    \"B\" \"b\" = B\n", "m.menu:2: indented more than one level below"},
      {"\"A\" \"a\"\n\"B\" \"b\" = B\n", "m.menu:1: item without \"= KEY\" opens a sub-menu"},
      {"\"A\" \"a\" = A\n\"B\" \"b\"\n", "m.menu:2: item without \"= KEY\" opens a sub-menu"},
      {"\"A\" \"a\" = A\n  \"B\" \"b\" = B\n", "m.menu:2: the item above is a final choice"},
      {"\"A\" \"a\" = A\n \"B\" \"b\" = B\n", "m.menu:2: indentation of 1 blanks"},
      {"\"A\" \"a\" = A\n\t\"B\" \"b\" = B\n", "m.menu:2: indent with blanks, not tabs"},
      {"\"A\" \"a\" = F13\n", "m.menu:1: unknown key \"F13\""},
      {"\"A\" \"a\" = #0\n", "m.menu:1: key code 0 would choose nothing"},
      {"\"A\" = A\n", "m.menu:1: description: expected a string"},
      {"\"A \"a\" = A\n", "m.menu:1: description: expected a string"},
      {"\"A\" \"a\\n\" = A\n", "m.menu:1: description: a backslash"},
      {"\"A\" \"a\" = A x\n", "m.menu:1: unexpected \"x\""},
      {"\"\" \"a\" = A\n", "m.menu:1: empty label"},
      {"\"A@\" \"a\" = A\n", "m.menu:1: label: makecomstring: malformed string"},
      {"\"A\" \"\xE2\x82\xAC\" = A\n", "m.menu:1: description: character 1"},
      {"\"1\" \"\"\n  \"2\" \"\"\n    \"3\" \"\"\n      \"4\" \"\"\n        \"5\" \"\"\n          \"6\" "
       "\"\"\n"
       "            \"7\" \"\" = A\n",
       "m.menu:7: menus nest at most 6 levels deep"},
  };
  for (const Case& c : cases) {
    std::vector<formats::MenuNode> top;
    std::vector<std::string> errors;
    EXPECT_FALSE(authoring::parseMenuSource("m.menu", c.text, top, errors)) << c.text;
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0] << "\nwanted " << c.message;
  }
}

std::string flatMenu(int items, int labelLength) {
  std::string s;
  for (int k = 0; k < items; ++k)
    s += "\"" + std::string(size_t(labelLength), char('a' + k)) + "\" \"\" = A\n";
  return s;
}

TEST(ToolsMenuSource, CommandHoldsTheProgramsLimitsAndDumpsBack) {
  tools_test::TempDir dir;
  std::string out = dir.file("QSmenu");
  // QSmenu: 10 records (root included) and 350 text bytes.
  tools_test::writeText(dir.file("ten.menu"), flatMenu(9, 5));
  EXPECT_EQ(authoring::menuCommand({dir.file("ten.menu"), out, "--limit", "QSmenu"}), 0);
  tools_test::writeText(dir.file("eleven.menu"), flatMenu(10, 5));
  std::remove((out + ".str").c_str());
  EXPECT_EQ(authoring::menuCommand({dir.file("eleven.menu"), out, "--limit", "QSmenu"}), 1);
  EXPECT_FALSE(tools_test::exists(out + ".str"));
  EXPECT_EQ(authoring::menuCommand({dir.file("eleven.menu"), out, "--limit", "QTmenu"}), 0);
  // 9 labels of 37 characters: 9 x 38 + 1 empty description = 343 bytes fit, 38 does not.
  tools_test::writeText(dir.file("text.menu"), flatMenu(9, 37));
  EXPECT_EQ(authoring::menuCommand({dir.file("text.menu"), out, "--limit", "QSmenu"}), 0);
  tools_test::writeText(dir.file("text.menu"), flatMenu(9, 38));
  EXPECT_EQ(authoring::menuCommand({dir.file("text.menu"), out, "--limit", "QSmenu"}), 1);
  EXPECT_EQ(authoring::menuCommand({dir.file("text.menu"), out}), 2);
  EXPECT_EQ(authoring::menuCommand({dir.file("text.menu"), out, "--limit", "Other"}), 2);

  tools_test::writeText(dir.file("list.menu"), kSource);
  ASSERT_EQ(authoring::menuCommand({dir.file("list.menu"), dir.file("QTmenu"), "--limit", "QTmenu"}), 0);
  FILE* f = std::tmpfile();
  ASSERT_EQ(authoring::dumpFiles({dir.file("QTmenu.str")}, "", -1, f, stderr), 0);
  std::string dumped = readAll(f);
  std::fclose(f);
  std::vector<formats::MenuNode> top;
  std::vector<std::string> errors;
  ASSERT_TRUE(authoring::parseMenuSource("m.menu", kSource, top, errors));
  EXPECT_NE(dumped.find("# menu "), std::string::npos);
  EXPECT_NE(dumped.find(authoring::menuToSource(top)), std::string::npos) << dumped;
}

}  // namespace
