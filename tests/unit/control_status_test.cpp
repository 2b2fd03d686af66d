// Loading a set's status, saving it back to the program disk (with the disk
// absent and with failing writes), the save on a break, and clearing.
#include <fcntl.h>

#include <csignal>
#include <cstring>

#include "control/catalogue.h"
#include "control/run_state.h"
#include "control/startup.h"
#include "control_spine_support.h"
#include "formats/dictionary.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "records/exam_timing.h"
#include "records/status_save.h"

namespace {

using spine_test::Ended;
using spine_test::readBytes;
using spine_test::SpineTest;
using spine_test::writeBytes;

// Drives the saving, loading and clearing of a set's status on the headless machine.
// fillRunState() puts known values into the shared globals, currentRecord() encodes them, and the
// tests compare those bytes with what reaches AUD.SST or comes back from it. Two substitute file
// systems fail chosen calls, and counting tones by frequency tells which kind of failure the save
// reported. Tests that use files call inOwnDirectory() first and return at once when it gives
// false, because the work is then already done in another process.
constexpr int kWriteFailedHz = 2500, kCloseFailedHz = 3000, kRefusalHz = 500;

// A table and run state in which every stored field is set.
void fillRunState() {
  // Every position is filled, not just the three that are counted, so the whole table takes part
  // in the byte comparisons.
  for (int p = 1; p <= control::kMaxQuestions; ++p) {
    control::QuestionRecord& q = control::question(p);
    q = {};
    q.module = uint8_t(1 + p % 5);
    q.area = uint8_t(1 + p % 13);
    q.subtopic = uint8_t(p % 4);
    q.key = char('A' + p % 4);
    q.answer = char('A' + (p + 2) % 5);
    // Derived from the two letters, so both results occur: position 1 has key B and answer D,
    // position 8 has A for both. An answer can also be E, which is never a key here.
    q.correct = q.answer == q.key;
    q.examTaken = uint8_t(p % 2);
    q.timeSpent = {0, int16_t(p % 60), int16_t(p % 7), int16_t(p % 100)};
    // The first three positions hold the numbers 3, 2 and 1, so a position cannot be mistaken for
    // a question number.
    q.number = int16_t(p <= 3 ? 4 - p : 600 + p);
    q.originalNumber = int16_t(p);
    q.textRecord = int16_t(3 * p);
    // The reserved bytes vary as well, so that dropping them on the way to the file and back would
    // show.
    q.reserved = {uint8_t(p), uint8_t(255 - p % 256)};
    q.mark = char(p % 2 ? '*' : ' ');
  }
  control::questionCount = 3;
  control::sectionCode = "AUD";
  control::sectionIndex = 0;
  control::examMode = 1;
  control::examDuration = {0, 12, 34, 56};
  control::shuffled = 1;
  control::aicpaView = 1;
  control::moduleIncluded = {};
  control::moduleIncluded.add(2);
  control::moduleIncluded.add(44);
  for (int s = 0; s < 4; ++s) {
    control::sectionAreaIncluded[s] = {};
    control::sectionAreaIncluded[s].add(s + 1);
    control::sectionAreaIncluded[s].add(14);  // beyond AUD's 13 areas
  }
}

// Encodes the globals as they are at the call. A test that changes them afterwards must keep the
// earlier result to compare with.
std::string currentRecord() {
  std::array<uint8_t, formats::kStatusFileSize> record;
  records::buildStatusRecord(record);
  return std::string(record.begin(), record.end());
}

class ControlStatus : public SpineTest {
 protected:
  void SetUp() override {
    SpineTest::SetUp();
    fillRunState();
  }
  void TearDown() override {
    // The tests install the address of a local object, which is gone by now, so the pointer must
    // be cleared before anything else opens a file.
    pc::dos::setFileSystem(nullptr);
    SpineTest::TearDown();
  }
};

TEST_F(ControlStatus, TheRecordCarriesEveryStoredField) {
  const std::string record = currentRecord();
  ASSERT_EQ(record.size(), size_t(formats::kStatusFileSize));
  // Copies are taken before the globals are wiped, so what is found later can only have come from
  // the record.
  const auto table = control::questionTable;
  const auto sections = control::sectionAreaIncluded;
  control::questionTable = {};
  control::examMode = 0;
  control::examDuration = {};
  control::shuffled = 0;
  control::aicpaView = 0;
  control::moduleIncluded = {};
  control::sectionAreaIncluded = {};
  formats::StatusFile status;
  std::string error;
  const auto* bytes = reinterpret_cast<const uint8_t*>(record.data());
  ASSERT_TRUE(formats::decodeStatus(bytes, record.size(), status, error));
  records::takeStatusRecord(status);
  // Whole records are compared. A new stored field is covered only if fillRunState() gives it a
  // value other than its default.
  EXPECT_EQ(std::memcmp(control::questionTable.data(), table.data(), sizeof table), 0);
  EXPECT_EQ(control::examMode, 1);
  EXPECT_EQ(control::examDuration.seconds, 34);
  EXPECT_EQ(control::shuffled, 1);
  EXPECT_EQ(control::aicpaView, 1);
  EXPECT_TRUE(control::moduleIncluded.has(44));
  EXPECT_EQ(control::sectionAreaIncluded, sections);
  // Encoding the restored state again also covers the fields that have no check of their own.
  EXPECT_EQ(currentRecord(), record);
}

TEST_F(ControlStatus, SavingWritesTheRecordAndLeavesTheMessageLineCurrent) {
  if (!spine_test::inOwnDirectory()) return;
  // The presence of HEADER marks the program disk; its content does not matter, so an empty file
  // will do.
  writeBytes("HEADER", "");
  writeBytes("AUD.SST", "old");
  records::saveStatus();
  EXPECT_EQ(readBytes("AUD.SST"), currentRecord());
  // The new status is written under this temporary name and renamed over the old one, so nothing
  // may be left of it.
  EXPECT_FALSE(spine_test::fs::exists("AUD.$ST"));
  EXPECT_EQ(winlib::current_window(), console::messageWindow);
  EXPECT_TRUE(winlib::window_on_screen(console::messageWindow));
  EXPECT_FALSE(winlib::window_on_screen(control::diskPromptWindow));
  EXPECT_EQ(pc::headless::screenRow(25), std::string(80, ' '));
  EXPECT_TRUE(pc::headless::tones().empty());
}

// Fails the first opens of HEADER, as if the program disk were out of the drive.
struct AbsentProgramDisk : pc::dos::FileSystem {
  int absentFor = 0;
  int open(const char* path, int flags, int mode) override {
    const std::string p = path;
    // The path comes with a directory in front, so only its end is compared. Opens of other files
    // pass through and do not use up the count.
    if (p.size() >= 7 && p.compare(p.size() - 7, 7, "/HEADER") == 0 && absentFor > 0) {
      --absentFor;
      errno = ENOENT;
      return -1;
    }
    return FileSystem::open(path, flags, mode);
  }
};

TEST_F(ControlStatus, WithoutTheProgramDiskTheSaveAsksUntilItIsThere) {
  if (!spine_test::inOwnDirectory()) return;
  writeBytes("HEADER", "");
  AbsentProgramDisk fs;
  // Two opens of HEADER fail and the third succeeds, so the save cannot finish without having
  // asked.
  fs.absentFor = 2;
  pc::dos::setFileSystem(&fs);
  pc::headless::script("@snap x y");
  records::saveStatus();
  const std::string shown = pc::headless::snapshots().back();
  const std::string prompt = "Insert your PROGRAM disk!!  Press any Key (Esc to abort status save!)";
  EXPECT_NE(shown.find(prompt), std::string::npos);
  EXPECT_EQ(readBytes("AUD.SST"), currentRecord());
  EXPECT_TRUE(pc::headless::scriptExhausted() == false);
}

TEST_F(ControlStatus, EscAtTheProgramDiskPromptWritesNothingAndLeavesThePrompt) {
  if (!spine_test::inOwnDirectory()) return;
  writeBytes("AUD.SST", "old");  // no HEADER here: not the program disk
  pc::headless::script("Esc");
  records::saveStatus();
  EXPECT_EQ(readBytes("AUD.SST"), "old");
  EXPECT_NE(pc::headless::screenRow(25).find("Insert your PROGRAM disk!!"), std::string::npos);
  // Unlike a finished save, an aborted one leaves the disk prompt visible and current, so whatever
  // draws next has to select its own window.
  EXPECT_EQ(winlib::current_window(), control::diskPromptWindow);
  EXPECT_TRUE(winlib::window_on_screen(control::diskPromptWindow));
  int column, row, size;
  pc::headless::cursor(column, row, size);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 21);
}

// Fails chosen steps of writing the temporary status file.
struct FailingWrites : pc::dos::FileSystem {
  enum Step { kCreate, kWrite, kSync, kClose, kRename } step = kWrite;
  // The default outlasts the four attempts a save makes, so the step never recovers.
  int failures = 1000;  // how many times the step fails before it works
  int statusFd = -1;
  int open(const char* path, int flags, int mode) override {
    // The status file is recognised by being created. Its descriptor is remembered so that writes,
    // syncs and closes on other files go through untouched.
    const bool creating = flags & O_CREAT;
    if (creating && step == kCreate && failures > 0) {
      --failures;
      errno = ENOSPC;
      return -1;
    }
    const int fd = FileSystem::open(path, flags, mode);
    if (creating) statusFd = fd;
    return fd;
  }
  // Uses up one failure only when both the descriptor and the step match, so failures counts
  // failed attempts and not calls.
  bool fails(int fd, Step s) {
    if (fd != statusFd || step != s || failures <= 0) return false;
    --failures;
    return true;
  }
  long write(int fd, const void* b, unsigned long n) override {
    if (fails(fd, kWrite)) {
      errno = ENOSPC;
      return -1;
    }
    return FileSystem::write(fd, b, n);
  }
  int fsync(int fd) override {
    if (fails(fd, kSync)) {
      errno = EIO;
      return -1;
    }
    return FileSystem::fsync(fd);
  }
  int close(int fd) override {
    // The question comes before statusFd is cleared, or it would never match. The real close runs
    // even when a failure is reported, so no descriptor is leaked, and clearing statusFd keeps a
    // reused number from being taken for the status file.
    const bool fail = fails(fd, kClose);
    const int rc = FileSystem::close(fd);
    if (fd == statusFd) statusFd = -1;
    if (fail) {
      errno = EIO;
      return -1;
    }
    return rc;
  }
  int rename(const char* from, const char* to) override {
    if (step == kRename && failures > 0) {
      --failures;
      errno = EROFS;
      return -1;
    }
    return FileSystem::rename(from, to);
  }
};

TEST_F(ControlStatus, FailedAttemptsSoundTheirTonesAndKeepTheOldStatus) {
  if (!spine_test::inOwnDirectory()) return;
  // Create, write and sync failures share one tone, close and rename failures the other. Two
  // failed writes give 2 tones and the third attempt saves; three failed closes give 3 x 10 = 30
  // periods and the fourth saves; four failed creates use up every attempt and nothing is saved.
  struct Case {
    FailingWrites::Step step;
    int failures;
    int writeTones, closePeriods;  // a close tone is ten periods
    bool saved;
  } cases[] = {
      {FailingWrites::kCreate, 1000, 4, 0, false}, {FailingWrites::kWrite, 1000, 4, 0, false},
      {FailingWrites::kSync, 1000, 4, 0, false},   {FailingWrites::kClose, 1000, 0, 40, false},
      {FailingWrites::kRename, 1000, 0, 40, false}, {FailingWrites::kWrite, 2, 2, 0, true},
      {FailingWrites::kClose, 3, 0, 30, true},      {FailingWrites::kCreate, 4, 4, 0, false},
  };
  writeBytes("HEADER", "");
  for (const Case& c : cases) {
    // Written anew each round, since an earlier case may have saved over it.
    writeBytes("AUD.SST", "the previous status");
    FailingWrites fs;
    fs.step = c.step;
    fs.failures = c.failures;
    pc::dos::setFileSystem(&fs);
    pc::headless::tones().clear();
    records::saveStatus();
    pc::dos::setFileSystem(nullptr);
    const std::string what = std::to_string(int(c.step)) + "/" + std::to_string(c.failures);
    EXPECT_EQ(tonesAt(kWriteFailedHz), c.writeTones) << what;
    EXPECT_EQ(tonesAt(kCloseFailedHz), c.closePeriods) << what;
    // The old status must survive a save that fails, which is why the rename comes last.
    EXPECT_EQ(readBytes("AUD.SST"), c.saved ? currentRecord() : "the previous status") << what;
    EXPECT_FALSE(spine_test::fs::exists("AUD.$ST")) << what;
    EXPECT_EQ(winlib::current_window(), console::messageWindow) << what;
  }
}

TEST_F(ControlStatus, ABreakWhileASetIsLoadedSavesWithoutAsking) {
  if (!spine_test::inOwnDirectory()) return;
  // Writing needs both a loaded set and the program disk in place; with either missing, the break
  // ends the program without a file.
  struct Case {
    bool header, loaded, written;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Case& c : cases) {
    spine_test::fs::remove("AUD.SST");
    spine_test::fs::remove("HEADER");
    if (c.header) writeBytes("HEADER", "");
    control::setLoaded = c.loaded;
    pc::setBreakHook(control::saveOnBreak);
    // This only notes the break. It takes effect inside readKey(), which ends the program and so
    // throws Ended.
    pc::requestBreak(SIGTERM);
    try {
      console::readKey();
      ADD_FAILURE() << "the break did not end the program";
    } catch (const Ended& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(spine_test::fs::exists("AUD.SST"), c.written) << c.header << c.loaded;
    if (c.written) {
      EXPECT_EQ(readBytes("AUD.SST"), currentRecord());
    }
    EXPECT_TRUE(pc::headless::tones().empty());
    pc::requestBreak(0);
  }
  control::setLoaded = false;
}

TEST_F(ControlStatus, LoadingRestoresTheStatusAndRestartsTheExamClock) {
  if (!spine_test::inOwnDirectory()) return;
  const std::string saved = currentRecord();
  writeBytes("AUD.SST", saved);
  // The size is in whole blocks of 128 bytes. The pattern repeats only every 256 bytes, so
  // neighbouring blocks differ and a lost or swapped one would show.
  std::string dictionary(size_t(formats::dictBlocks(50)) * 128, '\0');
  for (size_t i = 0; i < dictionary.size(); ++i) dictionary[i] = char(i * 7);
  writeBytes("AUDDICT.DIK", dictionary);
  control::catalogue[1] = {"Title", "AUD", "AUDDICT", 50, 3};
  control::setCount = 1;
  control::startDirectory = "C:\\";
  fillRunState();
  // These are put out of step with the saved file, so the checks below pass only if loading
  // restores them.
  control::examMode = 0;
  control::examDuration = {};
  control::questionTable = {};
  pc::headless::setClock({2026, 3, 4, 3}, {10, 11, 12, 13});
  // No key is scripted: the catalogue holds a single set, and it loads without one.
  ASSERT_TRUE(control::chooseAndLoadSet());
  EXPECT_EQ(currentRecord(), saved);
  EXPECT_EQ(control::examMode, 1);
  EXPECT_EQ(control::examDuration.minutes, 12);
  // The time used so far comes from the file, but the checkpoint is the clock at loading,
  // 10:11:12, so counting goes on from there.
  EXPECT_EQ(records::examTimers.examCheckpoint.hours, 10);
  EXPECT_EQ(records::examTimers.examCheckpoint.minutes, 11);
  EXPECT_EQ(records::examTimers.examCheckpoint.seconds, 12);
  EXPECT_EQ(control::questionCount, 3);
  EXPECT_EQ(control::setTitle, "Title");
  EXPECT_EQ(control::dictEntryCount, 50);
  EXPECT_EQ(std::string(control::dictionaryBuffer.begin(), control::dictionaryBuffer.end()), dictionary);
  // AUD's areas are local 1..13 = global 1..13; 14 lies outside the section.
  EXPECT_TRUE(control::areaIncluded.has(1));
  EXPECT_FALSE(control::areaIncluded.has(14));
  EXPECT_EQ(winlib::current_window(), control::qtframeWindow);
  EXPECT_FALSE(winlib::window_on_screen(control::diskPromptWindow));
  control::freeDictionary();
  EXPECT_TRUE(control::dictionaryBuffer.empty());
}

TEST_F(ControlStatus, ClearingTouchesOnlyTheIncludedQuestionsOfTheSet) {
  // View 0 selects by module and view 1 by area. Module 3 falls on positions 2, 7, 12 and 17, area
  // 5 on positions 4 and 17.
  struct Case {
    uint8_t view;
    int module, area;
  } cases[] = {{0, 3, 0}, {1, 0, 5}};
  for (const Case& c : cases) {
    fillRunState();
    control::examMode = 0;
    // Records past 20 are filled too: position 22 also has module 3 but lies behind the count, so
    // it must stay as it was.
    control::questionCount = 20;
    control::aicpaView = c.view;
    control::moduleIncluded = {};
    control::areaIncluded = {};
    if (c.module) control::moduleIncluded.add(c.module);
    if (c.area) control::areaIncluded.add(c.area);
    const auto before = control::questionTable;
    records::clearResults();
    int cleared = 0;
    for (int p = 1; p <= control::kMaxQuestions; ++p) {
      const control::QuestionRecord& was = before[p - 1];
      const control::QuestionRecord& now = control::question(p);
      const bool included = p <= 20 && (c.view ? was.area == c.area : was.module == c.module);
      // Starting from a copy means that the fields not reset below, such as the key, the numbers
      // and the reserved bytes, must come through unchanged.
      control::QuestionRecord expected = was;
      if (included) {
        ++cleared;
        expected.correct = 0;
        expected.examTaken = 0;
        expected.timeSpent = {};
        expected.answer = 'E';
        expected.mark = ' ';
      }
      EXPECT_EQ(std::memcmp(&now, &expected, sizeof now), 0) << "position " << p << " view " << int(c.view);
    }
    EXPECT_GT(cleared, 0);
    // Shuffling and exam time belong to the set as a whole, so clearing questions leaves them
    // alone.
    EXPECT_EQ(control::shuffled, 1);
    EXPECT_EQ(control::examDuration.seconds, 34);
  }
}

TEST_F(ControlStatus, ClearingIsRefusedInExamMode) {
  control::examMode = 1;
  // Positions 1 and 2 have modules 2 and 3, so there are included results that a clearing would
  // change; without them the comparison would prove nothing.
  control::moduleIncluded.add(1);
  control::moduleIncluded.add(2);
  control::moduleIncluded.add(3);
  control::aicpaView = 0;
  const auto before = control::questionTable;
  const pc::DosTime start = pc::getTime();
  records::clearResults();
  const pc::DosTime end = pc::getTime();
  EXPECT_EQ(std::memcmp(control::questionTable.data(), before.data(), sizeof before), 0);
  const std::string refusal = "You must exit EXAM mode before clearing!!!";
  EXPECT_NE(pc::headless::screenRow(25).find(refusal), std::string::npos);
  EXPECT_EQ(tonesAt(kRefusalHz), 1);
  EXPECT_GE((end.second * 100 + end.hundredths) - (start.second * 100 + start.hundredths), 100);
}

}  // namespace
