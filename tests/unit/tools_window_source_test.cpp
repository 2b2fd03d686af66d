/*
 * Checks the text form of windows in both directions: source text is parsed into a named window
 * image, and an image is dumped to source that must parse back to the same image. A table of
 * faulty sources fixes the wording and line number of each refusal. The last test runs the whole
 * command, which compiles a directory of sources into a pair of library files and must leave
 * neither behind when it fails.
 */
#include <gtest/gtest.h>

#include "commands.h"
#include "disk_files.h"
#include "tools_test_support.h"
#include "window_source.h"

namespace {

using formats::cellAttribute;
using formats::cellCharacter;

// The 12 x 4 window has a 10 x 2 interior inside its border, yet the picture covers all four rows,
// edges included. In the second row @F02 and @P take no cell and @@ takes one, so the text fills
// cells 0 to 5: blank, #, x, g, @ and the line character.
const char kSample[] =
    "# a framed window\n"
    "name: QThelp      # stored lower case\n"
    "size: 12 4\n"
    "position: 3 2\n"
    "border: 3\n"
    "colours: 14 1\n"
    "standout: on\n"
    "kind: disposable\n"
    "cursor: 2 1 6\n"
    "savepoint: 1 2\n"
    "savepoints: 3\n"
    "frame: auto\n"
    "title: \" Hi \"\n"
    "picture:\n"
    "\n"
    " #x@F02g@@─@P\n"
    "\n"
    "\n"
    "end\n";

// The file name given here becomes the prefix of every message the refusal test compares. The line
// of the name field is not needed by these tests and is dropped.
bool parse(const std::string& text, formats::NamedWindow& w, std::vector<std::string>& errors) {
  int nameLine = 0;
  return authoring::parseWindowSource("src.window", text, w, nameLine, errors);
}

TEST(ToolsWindowSource, SampleGivesFieldsFrameTitleAndSavePoints) {
  formats::NamedWindow w;
  std::vector<std::string> errors;
  ASSERT_TRUE(parse(kSample, w, errors)) << (errors.empty() ? "" : errors[0]);
  const formats::WindowImage& i = w.image;
  EXPECT_EQ(w.name, "qthelp");
  EXPECT_EQ(i.width, 12);
  EXPECT_EQ(i.left, 3);
  EXPECT_EQ(i.top, 2);
  // The low bits hold border style 3 and the high byte the window attribute: foreground 14 plus
  // background 1 times 16 is 0x1E, and standout adds 0x80 to give 0x9E.
  EXPECT_EQ(i.flags, 3 | formats::kDisposableFlag | (0x9E << 8));
  EXPECT_EQ(i.cursorColumn, 2);
  EXPECT_EQ(i.cursorSize, 6);
  // Explicit point, then the @P mark (interior column 6 of row 1), then a free one.
  ASSERT_EQ(i.savePoints.size(), 3u);
  EXPECT_EQ(i.savePoints[0], (formats::SavePoint{1, 2}));
  // Six cells come before @P, so it marks cell 6. With the left border at cell 0, that is interior
  // column 6.
  EXPECT_EQ(i.savePoints[1], (formats::SavePoint{6, 1}));
  EXPECT_EQ(i.savePoints[2], formats::SavePoint{});
  // Columns and rows count from 0 and include the frame, unlike the interior positions of save
  // points, which count from 1.
  auto at = [&](int col, int row) { return i.cells[size_t(row * 12 + col)]; };
  // Code page 437 has the frame's corners at 218 and 217, its vertical line at 179 and its
  // horizontal line at 196.
  EXPECT_EQ(cellCharacter(at(0, 0)), 218);
  EXPECT_EQ(cellCharacter(at(11, 3)), 217);
  EXPECT_EQ(cellCharacter(at(4, 0)), ' ');  // title " Hi " centred in the top edge
  // The title is four cells wide including its blanks, so centring starts it at (12 - 4) / 2 = 4
  // and puts the H at cell 5.
  EXPECT_EQ(cellCharacter(at(5, 0)), 'H');
  EXPECT_EQ(cellCharacter(at(0, 1)), 179);  // frame over the picture's blank
  EXPECT_EQ(cellCharacter(at(1, 1)), '#');  // '#' is text inside a picture
  EXPECT_EQ(cellCharacter(at(3, 1)), 'g');
  // @F02 changes only the foreground: 0x9E becomes 0x92, with background and standout kept.
  EXPECT_EQ(cellAttribute(at(3, 1)), 0x92);
  EXPECT_EQ(cellCharacter(at(4, 1)), '@');
  EXPECT_EQ(cellCharacter(at(5, 1)), 196);
  EXPECT_EQ(cellAttribute(at(6, 1)), 0x9E);  // padding in the window attribute
}

TEST(ToolsWindowSource, DumpedSourceCompilesToTheSameImage) {
  formats::NamedWindow w;
  std::vector<std::string> errors;
  ASSERT_TRUE(parse(kSample, w, errors));
  // Add cells no picture text can show plainly: code 0, 255, controls, '@' and colours.
  w.image.cells[13] = formats::makeCell(0, 0x9E);
  // Indexes 13 to 17 are columns 1 to 5 of row 1, inside the frame, so the dump has to express
  // them in the picture text.
  w.image.cells[14] = formats::makeCell(255, 0x1E);
  w.image.cells[15] = formats::makeCell(7, 0x70);
  w.image.cells[16] = formats::makeCell('@', 0x0F);
  // A digit right after a colour change must stay text and not be read as part of a code such as
  // @F02.
  w.image.cells[17] = formats::makeCell('5', 0x9E);
  std::string source = authoring::windowToSource(w);
  formats::NamedWindow back;
  ASSERT_TRUE(parse(source, back, errors)) << source << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(back.name, w.name);
  // Comparing the encoded bytes covers sizes, flags, save points and cells in one step, without
  // naming each field.
  EXPECT_EQ(formats::encodeWindowImage(back.image), formats::encodeWindowImage(w.image)) << source;
}

TEST(ToolsWindowSource, RefusalsNameTheLine) {
  const std::string head = "name: x\nsize: 10 3\n";
  const std::string picture = "picture:\n\n\n\nend\n";
  struct Case {
    std::string text;
    std::string message;  // "line: message" part
  };
  // Several limits depend on other fields. Position 75 with width 10 would end at column 84 of 80,
  // and border 1 shrinks the 10 x 3 window to an 8 x 1 interior, which makes save point 9,1
  // invalid and a title of ten characters too wide.
  const Case cases[] = {
      {"size: 10 3\n" + picture, "1: missing field \"name\""},
      {"name: abcdefghijklm\nsize: 10 3\n" + picture, "1: window name \"abcdefghijklm\" must have 1 to 12"},
      {head + "size: 3 3\n" + picture, "3: field \"size\" given twice"},
      {"name: caf\xC3\xA9\nsize: 10 3\n" + picture, "1: window name \"caf\xC3\xA9\" must be printable ASCII"},
      {head + "colour: 1 2\n" + picture, "3: unknown field \"colour\""},
      {"name: x\nsize: 81 3\n" + picture, "2: 81 outside 1..80"},
      {"name: x\nsize: 10 26\n" + picture, "2: height 26 outside 1..25"},
      {head + "position: 75 1\n" + picture, "3: a 10 x 3 window at 75,1 runs off the 80 x 25 screen"},
      {head + "border: 6\n" + picture, "3: 6 outside 0..5"},
      {head + "colours: 15 8\n" + picture, "3: background 8 outside 0..7"},
      {head + "cursor: 11 1 0\n" + picture, "3: cursor 11,1 outside the 10 x 3 interior"},
      {head + "border: 1\nsavepoint: 9 1\n" + picture, "4: save point 9,1 outside the 8 x 1 interior"},
      {head + "frame: auto\n" + picture, "3: frame: auto needs a border style 1 to 5"},
      {head + "border: 1\nframe: auto\ntitle: \"0123456789\"\n" + picture,
       "5: title wider than the top edge"},
      {head, "2: no \"picture:\" section"},
      {head + "picture:\n\nend\n", "5: \"end\" after 1 of 3 picture rows"},
      {head + "picture:\n\n\n\n\n", "7: expected \"end\" after the 3 picture rows"},
      {head + "picture:\n01234567890\n\n\nend\n", "4: row yields 11 cells, the window is 10 wide"},
      {head + "picture:\nab@\n\n\nend\n", "4: makecomstring: malformed string: @ is last char!"},
      {head + "picture:\na\tb\n\n\nend\n", "4: tab at character 2"},
      {head + "picture:\n\xE2\x82\xAC\n\n\nend\n",
       "4: character 1 is not valid UTF-8 or has no code page 437"},
      {head + "border: 1\npicture:\n@P\n\n\nend\n", "5: @P at cell 1 lies outside the interior"},
      {head + "savepoint: 1 1\nsavepoints: 0\n" + picture, "4: savepoints: 0 is fewer than the 1"},
      {head + picture + "more\n", "8: text after \"end\""},
  };
  for (const Case& c : cases) {
    formats::NamedWindow w;
    std::vector<std::string> errors;
    EXPECT_FALSE(parse(c.text, w, errors)) << c.text;
    ASSERT_FALSE(errors.empty()) << c.text;
    // Searching backwards from position 0 matches only at the start, so this is a prefix test. It
    // also requires the expected refusal to be the first one reported.
    EXPECT_EQ(errors[0].rfind("src.window:" + c.message, 0), 0u) << errors[0] << "\nwanted " << c.message;
  }
}

TEST(ToolsWindowSource, CommandWritesBothFilesOrNothing) {
  tools_test::TempDir dir;
  tools_test::writeText(dir.file("src/a.window"), "name: Alpha\nsize: 3 1\npicture:\nabc\nend\n");
  // Names are stored in lower case, so "Alpha" and "ALPHA" collide although the sources spell them
  // differently.
  tools_test::writeText(dir.file("src/b.window"), "name: ALPHA\nsize: 3 1\npicture:\nabc\nend\n");
  // This file stays in the directory for the successful run too, which shows that other extensions
  // are passed over.
  tools_test::writeText(dir.file("src/notes.txt"), "not a window");
  std::string out = dir.file("lib");
  EXPECT_EQ(authoring::windowsCommand({dir.file("src"), out}), 1);  // duplicate name
  EXPECT_FALSE(tools_test::exists(out + ".win"));
  EXPECT_FALSE(tools_test::exists(out + ".wlb"));

  // Overwriting the second source removes the clash, and the same output path is used again.
  tools_test::writeText(dir.file("src/b.window"), "name: beta\nsize: 3 1\npicture:\nxyz\nend\n");
  ASSERT_EQ(authoring::windowsCommand({dir.file("src"), out}), 0);
  std::vector<formats::NamedWindow> windows;
  std::string error;
  ASSERT_TRUE(authoring::readLibraryFiles(out + ".win", out + ".wlb", windows, error)) << error;
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].name, "alpha");
  // The third cell of "xyz" confirms that the second window has its own picture and that the
  // library lists beta after alpha.
  EXPECT_EQ(cellCharacter(windows[1].image.cells[2]), 'z');

  EXPECT_EQ(authoring::windowsCommand({dir.file("empty-or-missing"), out}), 1);
  EXPECT_EQ(authoring::windowsCommand({"--help"}), 0);
  EXPECT_NE(authoring::windowsCommand({}), 0);
}

}  // namespace
