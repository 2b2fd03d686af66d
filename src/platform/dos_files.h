// DOS drives and files of fixed-size records.
//
// Drive C: is the directory the program started in; A: and B: are the
// directories named by EXAMORA_DRIVE_A and EXAMORA_DRIVE_B, and a drive
// without one is not ready. Names match without regard to case, as on DOS.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc::dos {

// Error codes as DOS and the run-time library report them.
inline constexpr int kOk = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kDiskReadError = 100;   // a short read
inline constexpr int kDiskWriteError = 101;  // a short write
inline constexpr int kFileNotOpen = 103;
inline constexpr int kWriteProtected = 150;
inline constexpr int kDriveNotReady = 152;
inline constexpr int kCrcError = 154;
inline constexpr int kOutOfPaper = 159;       // also: device out of space
inline constexpr int kDeviceWriteFault = 160;
inline constexpr int kDeviceReadFault = 161;
inline constexpr int kHardwareFailure = 162;
inline constexpr int kHeapOverflow = 203;

// Maps an errno value to the DOS code that stands for it.
int fromErrno(int err);

// The current directory of the default drive: "C:\".
std::string currentDirectory();

// The host directory of a drive letter, or empty when the drive is not ready.
std::string driveRoot(char letter);

// Resolves a DOS name ("NAME.EXT", "C:NAME", "B:\DIR\NAME") to a host path.
// Each part is matched without regard to case; a part that does not exist
// keeps the case given (so a file being created gets that name). Returns
// kOk, kDriveNotReady, kInvalidDrive or kPathNotFound (also for "..").
int resolve(std::string_view dosName, std::string& hostPath);

// A file of fixed-size records, opened read-only or created afresh.
// Every operation returns a DOS error code, 0 on success.
class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int openRead(std::string_view dosName, int recordSize);
  // Creates the file empty, replacing a file of the same name in any case.
  int create(std::string_view dosName, int recordSize);
  int seek(int64_t record);
  // Reads up to count records; done receives the whole records read. Fewer
  // than count is kDiskReadError unless done is given.
  int read(void* buffer, int count, int* done = nullptr);
  int write(const void* buffer, int count);
  // Number of whole records in the file.
  int64_t size();
  bool eof();
  // Flushes the file to the disk.
  int flush();
  int close();
  bool isOpen() const { return fd_ >= 0; }
  const std::string& hostPath() const { return path_; }

 private:
  int fd_ = -1;
  int recordSize_ = 1;
  std::string path_;
};

// Renames a file over another (both DOS names on one drive).
int renameFile(std::string_view fromDosName, std::string_view toDosName);
int eraseFile(std::string_view dosName);
// Flushes the directory that holds the named file, so a rename is durable.
int flushDirectoryOf(std::string_view dosName);

// The operating-system calls under the file layer, replaceable by tests to
// inject faults (each returns -1 with errno set on failure, as POSIX does).
struct FileSystem {
  virtual ~FileSystem() = default;
  virtual int open(const char* path, int flags, int mode);
  virtual long read(int fd, void* buffer, unsigned long count);
  virtual long write(int fd, const void* buffer, unsigned long count);
  virtual long long seek(int fd, long long offset, int whence);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
};
FileSystem& fileSystem();
// Replaces the file system; nullptr restores the real one.
void setFileSystem(FileSystem* fs);

}  // namespace pc::dos
