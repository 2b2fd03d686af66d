// DOS drives, names and record files on host directories.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/dos_files.h"

namespace fs = std::filesystem;

namespace {

// A drive layout: C: is the process's directory (fixed at first use), so the
// tests put their files under a fresh folder of it and name them relative.
class PlatformDos : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters in place, so it needs a writable array. The resulting name
  // is relative to the process's directory, which lets the tests use it directly behind C:.
  void SetUp() override {
    char pattern[] = "dos-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Drive B gets a sibling of the C: folder, given as an absolute path and named after the
    // unique folder so that it is unique too.
    driveB_ = fs::absolute(folder_ + "-b").string();
    fs::create_directory(driveB_);
    // The final 1 replaces a value inherited from the environment. Drive A is left unset so that
    // names on it give kDriveNotReady.
    setenv("EXAMORA_DRIVE_B", driveB_.c_str(), 1);
    unsetenv("EXAMORA_DRIVE_A");
  }
  // Also runs when an ASSERT has left a test early. Putting the file system back here matters
  // then, because the injected one is a local of the test and is already destroyed.
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove_all(driveB_);
    unsetenv("EXAMORA_DRIVE_B");
    pc::dos::setFileSystem(nullptr);
  }
  // Takes a host path, not a DOS name. The temporary stream is destroyed at the end of the
  // statement, which writes out and closes the file before the test opens it.
  void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string folder_, driveB_;
};

TEST_F(PlatformDos, NamesResolveWithoutRegardToCase) {
  put(folder_ + "/Header", "x");
  std::string host;
  // The drive may be missing, in lower case or followed by a root backslash, and the same file is
  // found. Going up with .., a missing directory and a bare C: are path errors. A: is a known
  // drive that is not set up, Q: is no drive here.
  struct Case {
    std::string name;
    int rc;
  } cases[] = {
      {"C:" + folder_ + "\\HEADER", pc::dos::kOk}, {folder_ + "\\header", pc::dos::kOk},
      {"c:\\" + folder_ + "\\HeAdEr", pc::dos::kOk}, {"C:" + folder_ + "\\..\\x", pc::dos::kPathNotFound},
      {"C:nodir\\x", pc::dos::kPathNotFound},        {"A:HEADER", pc::dos::kDriveNotReady},
      {"Q:HEADER", pc::dos::kInvalidDrive},          {"C:", pc::dos::kPathNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::dos::resolve(c.name, host), c.rc) << c.name;
    if (c.rc == pc::dos::kOk) {
      // The host path must carry the name as stored on disk, not as typed; it is looked at only
      // after kOk.
      EXPECT_EQ(fs::path(host).filename(), "Header") << c.name;
    }
  }
}

TEST_F(PlatformDos, OpenErrorsAreDosCodes) {
  fs::create_directory(folder_ + "/sub");
  pc::dos::RecordFile file;
  EXPECT_EQ(file.openRead(folder_ + "\\missing", 16), pc::dos::kFileNotFound);
  EXPECT_EQ(file.openRead(folder_ + "\\sub", 16), pc::dos::kAccessDenied);  // a directory
  EXPECT_EQ(file.openRead("A:X", 16), pc::dos::kDriveNotReady);
  // B: is set up, so a missing file there is kFileNotFound, unlike the same name on A: above.
  EXPECT_EQ(file.openRead("B:X", 16), pc::dos::kFileNotFound);
  put(driveB_ + "/x", "1234");
  // The same object opens after four failed attempts, and a file of 4 bytes is accepted although a
  // record is 16 bytes long.
  EXPECT_EQ(file.openRead("B:X", 16), pc::dos::kOk);
}

// Ten bytes in records of four make two whole records and a rest of two bytes. Sizes, positions
// and read counts are in records, and eof turns true once less than a whole record is left.
TEST_F(PlatformDos, RecordsReadSeekAndEnd) {
  put(folder_ + "/data", std::string("AAAABBBBCC"));
  pc::dos::RecordFile file;
  ASSERT_EQ(file.openRead(folder_ + "\\DATA", 4), pc::dos::kOk);
  EXPECT_EQ(file.size(), 2);
  char buf[16] = {};
  ASSERT_EQ(file.seek(1), pc::dos::kOk);
  EXPECT_EQ(file.read(buf, 1), pc::dos::kOk);
  EXPECT_EQ(std::string(buf, 4), "BBBB");
  EXPECT_TRUE(file.eof());  // two bytes left: no whole record
  ASSERT_EQ(file.seek(0), pc::dos::kOk);
  EXPECT_FALSE(file.eof());
  EXPECT_EQ(file.read(buf, 3), pc::dos::kDiskReadError);  // short read
  ASSERT_EQ(file.seek(0), pc::dos::kOk);
  // With a place for the count, the same short read succeeds and reports the two whole records it
  // got. The -1 shows that the count is really written.
  int done = -1;
  EXPECT_EQ(file.read(buf, 3, &done), pc::dos::kOk);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(file.close(), pc::dos::kOk);
  EXPECT_EQ(file.close(), pc::dos::kFileNotOpen);
}

// On a host that distinguishes case, a plain create would put aud.sst beside AUD.SST. One
// directory entry, read back under the old spelling, shows that the existing file was reused.
TEST_F(PlatformDos, CreateReplacesAFileWhateverItsCase) {
  put(folder_ + "/AUD.SST", "old");
  pc::dos::RecordFile file;
  // With a record length of 1, the count passed to write is a number of bytes.
  ASSERT_EQ(file.create(folder_ + "\\aud.sst", 1), pc::dos::kOk);
  ASSERT_EQ(file.write("new!", 4), pc::dos::kOk);
  ASSERT_EQ(file.flush(), pc::dos::kOk);
  ASSERT_EQ(file.close(), pc::dos::kOk);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(folder_)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
  std::ifstream in(folder_ + "/AUD.SST");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "new!");
}

// Overrides write alone, so creating the file still works and the fault first appears at the
// write.
struct FailingWrites : pc::dos::FileSystem {
  int err;
  explicit FailingWrites(int e) : err(e) {}
  // Fails in the POSIX manner, with -1 and the reason in errno, from which the DOS code is
  // derived.
  long write(int, const void*, unsigned long) override {
    errno = err;
    return -1;
  }
};

TEST_F(PlatformDos, InjectedFaultsBecomeDosCodes) {
  // ENOSPC and EIO give one and the same code on a write, whereas fromErrno tells them apart as
  // 101 and 162.
  struct Case {
    int err;
    int rc;
  } cases[] = {{ENOSPC, pc::dos::kDiskWriteError}, {EIO, pc::dos::kDiskWriteError},
               {EROFS, pc::dos::kWriteProtected}};
  for (const Case& c : cases) {
    FailingWrites failing(c.err);
    // The address of a local is installed, so it has to be taken out again before the round ends.
    pc::dos::setFileSystem(&failing);
    pc::dos::RecordFile file;
    ASSERT_EQ(file.create(folder_ + "\\out", 1), pc::dos::kOk);
    EXPECT_EQ(file.write("x", 1), c.rc) << c.err;
    // Closed before the file system is switched back, so the file sees the same one from create to
    // close.
    file.close();
    pc::dos::setFileSystem(nullptr);
  }
}

// The source is found whatever its case, while the new name is stored as spelled. Erasing twice
// shows that the first call really removed the file.
TEST_F(PlatformDos, RenameAndErase) {
  put(folder_ + "/a.tmp", "1");
  EXPECT_EQ(pc::dos::renameFile(folder_ + "\\A.TMP", folder_ + "\\A.SST"), pc::dos::kOk);
  EXPECT_TRUE(fs::exists(folder_ + "/A.SST"));
  // Takes the name of a file, not of the directory to be flushed.
  EXPECT_EQ(pc::dos::flushDirectoryOf(folder_ + "\\A.SST"), pc::dos::kOk);
  EXPECT_EQ(pc::dos::eraseFile(folder_ + "\\a.sst"), pc::dos::kOk);
  EXPECT_EQ(pc::dos::eraseFile(folder_ + "\\a.sst"), pc::dos::kFileNotFound);
}

// Pins the numbers themselves, where the tests above compare by constant name.
TEST(PlatformDosCodes, ErrnoMapping) {
  struct Case {
    int err, code;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {EACCES, 5}, {EBADF, 6},
               {EROFS, 150}, {ENOSPC, 101}, {ENXIO, 152}, {EIO, 162}};
  for (const Case& c : cases) EXPECT_EQ(pc::dos::fromErrno(c.err), c.code) << c.err;
  // The process's directory appears as the root of C:, whatever its host path is.
  EXPECT_EQ(pc::dos::currentDirectory(), "C:\\");
}

}  // namespace
