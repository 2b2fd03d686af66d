// The question file: the disk prompt while it cannot be found, and questions
// whose text cannot be read (damaged codes, dictionary or file), which are
// refused with a message while the program goes on.
#include <string>

#include "questions_harness.h"

namespace {

using qtest::Disk;
using qtest::RunResult;

constexpr int kMessageRow = 25;
const std::string kUnreadable2 = "Question 2 cannot be read: AUD.QS or its dictionary is damaged";

std::string heading(const RunResult& r, int screen) { return r.row(screen, 2).substr(0, 16); }

int textRecord(const Disk& disk, int position) { return disk.question(position).textRecord; }

void putWord(std::string& bytes, size_t at, int value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char((value >> 8) & 0xFF);
}

TEST(QuestionsFile, TheDiskIsAskedForUntilTheFileIsFoundOrEsc) {
  Disk disk;
  std::filesystem::remove(disk.path("AUD.QS"));
  RunResult r = disk.run("Enter @snap F5 @snap a @snap Esc");
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  for (int s = 0; s < 3; ++s) {
    EXPECT_NE(r.row(s, kMessageRow).find("Insert \"Questions Test Set\" disk & press any key (Esc to exit)"),
              std::string::npos) << r.text(s);
  }
  // The set title is in standout.
  const size_t title = r.row(0, kMessageRow).find("Questions Test Set");
  EXPECT_NE(r.attr(0, int(title) + 1, kMessageRow) & 0x80, 0);
  EXPECT_EQ(r.exitCode, 0);
}

TEST(QuestionsFile, TheFileIsFoundOnAnotherDriveWithoutAPrompt) {
  Disk disk;
  disk.moveToDriveB("AUD.QS");
  RunResult r = disk.run("Enter @snap Esc Esc");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.row(0, 3).substr(0, 34), " Which evidence is most reliable? ");
  EXPECT_EQ(r.row(0, kMessageRow).find("Insert"), std::string::npos);
}

TEST(QuestionsFile, AQuestionThatCannotBeReadIsRefusedAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    std::function<void(Disk&)> damage;
    bool thirdReadable = true;
  } cases[] = {
      {"a code beyond the dictionary",
       [](Disk& d) {
         std::string qs = d.read("AUD.QS");
         putWord(qs, size_t(textRecord(d, 2)) * 16, 0xFFFF);
         d.write("AUD.QS", qs);
       }},
      {"a dictionary chain that loops",
       [](Disk& d) {
         std::string qs = d.read("AUD.QS"), dik = d.read("QTDICT.DIK");
         const size_t at = size_t(textRecord(d, 2)) * 16;
         const int code = uint8_t(qs[at]) | uint8_t(qs[at + 1]) << 8;
         putWord(dik, size_t(code) * 3, code);
         d.write("QTDICT.DIK", dik);
       }},
      {"a text record beyond the file",
       [](Disk& d) { d.editStatus([](formats::StatusFile& s) { s.questions[1].textRecord = 30000; }); }},
      {"a negative text record",
       [](Disk& d) { d.editStatus([](formats::StatusFile& s) { s.questions[1].textRecord = -3; }); }},
      {"a file ending before the fourth block",
       [](Disk& d) {
         // Question 2's text runs up to question 3's record: the file cut a
         // record before that leaves question 2 without its last block (and
         // question 3 without any text).
         const int q3 = textRecord(d, 3);
         d.write("AUD.QS", d.read("AUD.QS").substr(0, size_t(q3) * 16 - 16));
       },
       false},
  };
  for (const Case& c : cases) {
    Disk disk;
    c.damage(disk);
    RunResult r = disk.run("Enter @snap + @snap A @snap Enter @snap + @snap Esc @snap Esc");
    ASSERT_EQ(r.screens.size(), 6u) << c.what << "\n" << r.output;
    EXPECT_EQ(heading(r, 0), " QUESTION : 1   ") << c.what;
    // Question 2: its heading, nothing of its text, the reason on the message line.
    for (int s : {1, 2, 3}) {
      EXPECT_EQ(heading(r, s), " QUESTION : 2   ") << c.what << "\n" << r.text(s);
      for (int row = 3; row <= 22; ++row) {
        EXPECT_EQ(r.row(s, row), std::string(80, ' ')) << c.what << " " << row;
      }
      EXPECT_NE(r.row(s, kMessageRow).find(kUnreadable2), std::string::npos) << c.what << "\n" << r.text(s);
      EXPECT_FALSE(r.shows(s, "RATIONALE")) << c.what;
    }
    // The program goes on: the next question and the list.
    EXPECT_EQ(heading(r, 4), " QUESTION : 3   ") << c.what;
    EXPECT_EQ(r.row(4, 3).find("Third question stem.") != std::string::npos, c.thirdReadable) << c.what;
    EXPECT_TRUE(r.shows(5, "Question List")) << c.what;
    EXPECT_EQ(r.exitCode, 0);
    // The answer key was refused: tone once when drawn, once for A.
    EXPECT_EQ(disk.question(2).answer, 'E') << c.what;
    EXPECT_GE(r.tonesAt(qtest::kRefusalHz), 2) << c.what;
  }
}

TEST(QuestionsFile, TheQuestionIsDecodedOnlyWhenAnotherMustBeShown) {
  // A damaged question sounds the refusal tone each time it is drawn: keys
  // that come back to it without moving draw nothing, moving away and back
  // or coming from the list draws it again.
  struct Case {
    const char* keys;
    int draws;
  } cases[] = {
      {"K Esc F1 Esc S x / Esc", 1},
      {"- +", 2},
      {"Esc Enter", 2},
  };
  for (const Case& c : cases) {
    Disk disk;
    std::string qs = disk.read("AUD.QS");
    putWord(qs, size_t(textRecord(disk, 2)) * 16, 0xFFFF);
    disk.write("AUD.QS", qs);
    RunResult r = disk.run(std::string("Enter + ") + c.keys + " @snap Esc Esc");
    ASSERT_EQ(r.screens.size(), 1u) << c.keys;
    EXPECT_EQ(heading(r, 0), " QUESTION : 2   ") << c.keys << "\n" << r.text(0);
    EXPECT_EQ(r.tonesAt(qtest::kRefusalHz), c.draws) << c.keys;
  }
}

}  // namespace
