// The status file through a whole run: loaded, left with Esc, saved back.
#include "formats/status_file.h"
#include "spine_harness.h"

namespace {

using spine::Disk;
using spine::RunResult;

// A status whose every stored field holds something other than its start value,
// with data behind the two questions of the set and in the reserved bytes.
std::string busyStatus() {
  formats::StatusFile st;
  for (int i = 0; i < formats::kMaxQuestions; ++i) {
    formats::QuestionRecord& q = st.questions[i];
    q.module = uint8_t(1 + i % 44);
    q.area = uint8_t(1 + i % 13);
    q.subtopic = uint8_t(i % 3);
    q.key = char('A' + i % 4);
    q.answer = char('A' + (i + 1) % 5);
    q.correct = q.answer == q.key;
    q.examTaken = uint8_t(i % 2);
    q.timeSpent = {int16_t(i % 3), int16_t(i % 60), int16_t((i * 7) % 60), int16_t(i % 100)};
    q.number = int16_t(i < 2 ? 2 - i : 1000 + i);
    q.originalNumber = int16_t(i + 1);
    q.textRecord = int16_t(i * 10);
    q.reserved = {uint8_t(0xA5 ^ i), uint8_t(i)};
    q.mark = char(33 + i % 90);
  }
  // STUDY/REVIEW mode, so that leaving the list adds no EXAM time.
  st.examMode = 0;
  st.examDuration = {1, 2, 3, 4};
  st.shuffled = 1;
  st.aicpaView = 1;
  for (int e : {1, 3, 44, 200}) st.moduleIncluded.add(e);
  for (int s = 0; s < 4; ++s) {
    for (int e : {s + 1, 13, 76, 255}) st.sectionAreaIncluded[s].add(e);
  }
  return program_test::encodeStatusBytes(st);
}

TEST(SpineStatus, LeavingTheListWritesBackEveryStoredByte) {
  Disk disk;
  const std::string status = busyStatus();
  disk.write("AUD.SST", status);
  RunResult r = disk.run("1 @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_NE(r.screens[0].find("QTFRAME"), std::string::npos);
  EXPECT_EQ(disk.read("AUD.SST"), status);
  EXPECT_FALSE(disk.has("AUD.$ST"));
  // The save had the program disk at hand: no prompt left on the message line.
  EXPECT_EQ(r.screens[1].find("PROGRAM disk"), std::string::npos);
}

TEST(SpineStatus, ALeftoverTemporaryFileIsRemovedAtStartUp) {
  Disk disk;
  const std::string status = disk.read("AUD.SST");
  disk.write("AUD.$ST", "half a save");
  disk.write("PRC.$ST", "");
  RunResult r = disk.run("@snap Esc");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(disk.has("AUD.$ST"));
  EXPECT_FALSE(disk.has("PRC.$ST"));
  EXPECT_EQ(disk.read("AUD.SST"), status);
}

TEST(SpineStatus, AStatusFileLongerThanItsRecordLoadsAndIsWrittenBackAsOneRecord) {
  Disk disk;
  const std::string status = busyStatus();
  disk.write("AUD.SST", status + "trailing bytes");
  RunResult r = disk.run("1 @snap Esc @snap Esc");
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(disk.read("AUD.SST"), status);
}

}  // namespace
