// The program directory's lock: an advisory lock on a small file, released by
// the system whenever the program ends, however it ends.
#include "program_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

bool lockProgramDirectory(std::string& why) {
  int fd = ::open(".examora.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err != EWOULDBLOCK) return true;
    why = "another CPA Examora is already running in this directory; its progress would be overwritten";
    return false;
  }
  return true;  // held until the process ends
}

}  // namespace pc
