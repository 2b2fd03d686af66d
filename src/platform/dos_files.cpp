// DOS drives and record files on host directories.
#include "dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <vector>

#include "settings.h"

namespace pc::dos {
namespace {

// Never destroyed: files closed by destructors at program end still reach it.
FileSystem& realFileSystem() {
  static FileSystem* const fs = new FileSystem;
  return *fs;
}
FileSystem* g_fileSystem = &realFileSystem();

// The working directory is read once, on the first call, so a later change of directory does not
// move drive C:. If it can't be read, "." stands in.
const std::string& startDirectory() {
  static const std::string dir = [] {
    char buffer[PATH_MAX];
    return std::string(getcwd(buffer, sizeof buffer) ? buffer : ".");
  }();
  return dir;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for negative values, which bytes above 127 become where
  // char is signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The entry of dir whose name matches part without regard to case: the exact
// name first, else the first match in name order (deterministic).
bool findEntry(const std::string& dir, const std::string& part, std::string& found) {
  struct stat st;
  // lstat does not follow links, so a symbolic link whose target is gone still counts as an
  // existing entry.
  if (::lstat((dir + "/" + part).c_str(), &st) == 0) {
    found = part;
    return true;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  std::vector<std::string> matches;
  while (dirent* e = ::readdir(d))
    if (sameIgnoringCase(e->d_name, part)) matches.emplace_back(e->d_name);
  ::closedir(d);
  if (matches.empty()) return false;
  std::string best = matches.front();
  // readdir gives no fixed order, so the smallest name in byte order wins: asked for EXAM.DAT with
  // Exam.dat and exam.dat present, it picks Exam.dat.
  for (const auto& m : matches)
    if (m < best) best = m;
  found = best;
  return true;
}

// The shared path of openRead and create, which close an open file first, so fd is already -1 if
// resolving the name fails. path is set once the name resolves, even when the open then fails.
int openFile(std::string_view dosName, int flags, int recordSize, int& fd, int& size, std::string& path) {
  int rc = resolve(dosName, path);
  if (rc != kOk) return rc;
  fd = fileSystem().open(path.c_str(), flags, 0644);
  if (fd < 0) return fromErrno(errno);
  struct stat st;
  // The system lets a directory be opened read-only, so it is refused here with the code that
  // EISDIR gives when opening for writing.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    fileSystem().close(fd);
    fd = -1;
    return kAccessDenied;
  }
  // A size below 1 becomes 1, which keeps the divisions by the record size in read and size valid.
  size = recordSize > 0 ? recordSize : 1;
  return kOk;
}

}  // namespace

int fromErrno(int err) {
  switch (err) {
    case 0: return kOk;
    case ENOENT: return kFileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kPathNotFound;
    case EMFILE: case ENFILE: return kTooManyOpenFiles;
    case EACCES: case EPERM: case EISDIR: case EEXIST: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case EROFS: return kWriteProtected;
    case ENOSPC: case EDQUOT: case EFBIG: return kDiskWriteError;
    case ENXIO: case ENODEV: case ENOMEDIUM: return kDriveNotReady;
    // Also the mark of an unlisted errno: write and flush turn this code into kDiskWriteError.
    default: return kHardwareFailure;
  }
}

std::string currentDirectory() { return "C:\\"; }

std::string driveRoot(char letter) {
  char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  if (upper == 'C') return startDirectory();
  if (upper == 'A' || upper == 'B') return settings::driveDirectory(upper);
  return "";
}

int resolve(std::string_view dosName, std::string& hostPath) {
  char drive = 'C';
  // For "b:\DIR\NAME" the drive becomes B and "\DIR\NAME" is left to split. A character other than
  // a letter before the colon gives kInvalidDrive.
  if (dosName.size() >= 2 && dosName[1] == ':') {
    drive = char(std::toupper(static_cast<unsigned char>(dosName[0])));
    if (drive < 'A' || drive > 'Z') return kInvalidDrive;
    dosName.remove_prefix(2);
  }
  std::string root = driveRoot(drive);
  if (root.empty()) return (drive == 'A' || drive == 'B') ? kDriveNotReady : kInvalidDrive;
  struct stat rootStat;
  if (::stat(root.c_str(), &rootStat) != 0 || !S_ISDIR(rootStat.st_mode)) return kDriveNotReady;
  std::vector<std::string> parts;
  std::string part;
  // Both slashes separate and empty parts are dropped, so "C:NAME" and "C:\NAME" mean the same
  // file.
  for (char ch : dosName) {
    if (ch == '\\' || ch == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  if (!part.empty()) parts.push_back(part);
  if (parts.empty()) return kPathNotFound;
  std::string path = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") return kPathNotFound;  // never above the drive's root
    std::string found;
    // Each part is looked up in the host path built so far. Only the last may be missing, so that
    // create can make it; a missing directory on the way is an error.
    if (findEntry(path, parts[i], found)) {
      path += "/" + found;
    } else if (i + 1 == parts.size()) {
      path += "/" + parts[i];
    } else {
      return kPathNotFound;
    }
  }
  // Written only on success; on an error the caller's string keeps its value.
  hostPath = path;
  return kOk;
}

// The result of this close is lost, so a caller who needs to know of a failure must call close
// itself.
RecordFile::~RecordFile() {
  if (fd_ >= 0) fileSystem().close(fd_);
}

int RecordFile::openRead(std::string_view dosName, int recordSize) {
  if (fd_ >= 0) close();
  return openFile(dosName, O_RDONLY, recordSize, fd_, recordSize_, path_);
}

int RecordFile::create(std::string_view dosName, int recordSize) {
  if (fd_ >= 0) close();
  // The file is write-only: a read on it fails with EBADF, reported as kInvalidHandle.
  return openFile(dosName, O_WRONLY | O_CREAT | O_TRUNC, recordSize, fd_, recordSize_, path_);
}

int RecordFile::seek(int64_t record) {
  if (fd_ < 0) return kFileNotOpen;
  if (record < 0) return kDiskReadError;
  // Record numbers start at 0: record 3 of 128 bytes is byte 384. The product is 64-bit because
  // record is.
  if (fileSystem().seek(fd_, record * recordSize_, SEEK_SET) < 0) return fromErrno(errno);
  return kOk;
}

int RecordFile::read(void* buffer, int count, int* done) {
  if (done) *done = 0;
  if (fd_ < 0) return kFileNotOpen;
  if (count <= 0) return kOk;
  size_t wanted = size_t(count) * size_t(recordSize_);
  size_t got = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  // The system may deliver fewer bytes than asked, so reading goes on until the request is filled
  // or the file ends.
  while (got < wanted) {
    long n = fileSystem().read(fd_, bytes + got, wanted - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno);
    }
    if (n == 0) break;
    got += size_t(n);
  }
  // With 300 bytes left, 128-byte records and count 3, done becomes 2 and the result is kOk;
  // without done the same read gives kDiskReadError.
  if (done) {
    *done = int(got / size_t(recordSize_));
    return kOk;
  }
  return got == wanted ? kOk : kDiskReadError;
}

int RecordFile::write(const void* buffer, int count) {
  if (fd_ < 0) return kFileNotOpen;
  size_t wanted = size_t(count > 0 ? count : 0) * size_t(recordSize_);
  size_t put = 0;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  while (put < wanted) {
    long n = fileSystem().write(fd_, bytes + put, wanted - put);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno) == kHardwareFailure ? kDiskWriteError : fromErrno(errno);
    }
    // Without this a write that makes no progress would loop for ever.
    if (n == 0) return kDiskWriteError;
    put += size_t(n);
  }
  return kOk;
}

int64_t RecordFile::size() {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return st.st_size / recordSize_;
}

bool RecordFile::eof() {
  if (fd_ < 0) return true;
  long long position = fileSystem().seek(fd_, 0, SEEK_CUR);
  struct stat st;
  if (position < 0 || ::fstat(fd_, &st) != 0) return true;
  // True as soon as less than one whole record remains: in a 300-byte file of 128-byte records,
  // position 256 is already the end.
  return position + recordSize_ > st.st_size;
}

int RecordFile::flush() {
  if (fd_ < 0) return kFileNotOpen;
  return fileSystem().fsync(fd_) == 0 ? kOk : fromErrno(errno) == kHardwareFailure ? kDiskWriteError
                                                                                     : fromErrno(errno);
}

int RecordFile::close() {
  if (fd_ < 0) return kFileNotOpen;
  int fd = fd_;
  // Cleared before the close, so that even after a failure the descriptor is not closed twice; its
  // number may by then belong to another file.
  fd_ = -1;
  return fileSystem().close(fd) == 0 ? kOk : fromErrno(errno);
}

int renameFile(std::string_view fromDosName, std::string_view toDosName) {
  std::string from, to;
  int rc = resolve(fromDosName, from);
  if (rc == kOk) rc = resolve(toDosName, to);
  if (rc != kOk) return rc;
  // An existing target is replaced in one step, under the host spelling that resolve found for it.
  return fileSystem().rename(from.c_str(), to.c_str()) == 0 ? kOk : fromErrno(errno);
}

int eraseFile(std::string_view dosName) {
  std::string path;
  int rc = resolve(dosName, path);
  if (rc != kOk) return rc;
  return fileSystem().unlink(path.c_str()) == 0 ? kOk : fromErrno(errno);
}

int flushDirectoryOf(std::string_view dosName) {
  std::string path;
  int rc = resolve(dosName, path);
  if (rc != kOk) return rc;
  // Cutting the resolved path at its last slash leaves the directory whose entry a rename changes.
  std::string dir = path.substr(0, path.find_last_of('/'));
  int fd = fileSystem().open(dir.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return fromErrno(errno);
  int result = fileSystem().fsync(fd) == 0 ? kOk : fromErrno(errno);
  fileSystem().close(fd);
  return result;
}

// O_CLOEXEC keeps open files from being inherited by programs started with exec.
int FileSystem::open(const char* path, int flags, int mode) { return ::open(path, flags | O_CLOEXEC, mode); }
long FileSystem::read(int fd, void* buffer, unsigned long count) { return ::read(fd, buffer, count); }
long FileSystem::write(int fd, const void* buffer, unsigned long count) { return ::write(fd, buffer, count); }
long long FileSystem::seek(int fd, long long offset, int whence) { return ::lseek(fd, offset, whence); }
int FileSystem::fsync(int fd) { return ::fsync(fd); }
int FileSystem::close(int fd) { return ::close(fd); }
int FileSystem::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileSystem::unlink(const char* path) { return ::unlink(path); }

FileSystem& fileSystem() { return *g_fileSystem; }
// The pointer is not owned, so fs must outlive its use. stat, lstat and fstat bypass it: size and
// eof need real descriptors from a replacement.
void setFileSystem(FileSystem* fs) { g_fileSystem = fs ? fs : &realFileSystem(); }

}  // namespace pc::dos
