// Bytes the terminal backend sends: for a full screen, for a one-cell change
// and for no change, beside the number of cells that changed (the least any
// renderer must send). Runs the backend in a pseudo-terminal.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/exit_chain.h"
#include "platform/video.h"

namespace {

void fillScreen(unsigned seed) {
  uint8_t* video = pc::videoMemory();
  for (int i = 0; i < pc::kScreenColumns * pc::kScreenRows; ++i) {
    seed = seed * 1103515245u + 12345u;
    video[i * 2] = uint8_t(33 + (seed >> 16) % 90);
    video[i * 2 + 1] = uint8_t((seed >> 8) & 0x7F);
  }
}

void tell(int fd, char phase) {
  if (write(fd, &phase, 1) != 1) _exit(3);
}

void await(int fd) {
  char c;
  if (read(fd, &c, 1) != 1) _exit(4);
}

[[noreturn]] void child(int toParent, int fromParent) {
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  pc::startBackend();
  pc::setVideoMode(2);
  fillScreen(1);
  pc::delayMs(0);  // the backend draws before every wait
  tell(toParent, 'F');
  await(fromParent);
  pc::videoMemory()[(12 * 80 + 40) * 2] = '#';
  pc::delayMs(0);
  tell(toParent, 'O');
  await(fromParent);
  pc::delayMs(0);
  tell(toParent, 'N');
  await(fromParent);
  pc::halt(0);
}

// Reads the terminal until the child reports the end of a phase.
long drain(int master, int fromChild) {
  long bytes = 0;
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {fromChild, POLLIN, 0}};
    poll(fds, 2, 1000);
    if (fds[0].revents & POLLIN) {
      char buffer[65536];
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) bytes += n;
      continue;
    }
    if (fds[1].revents & POLLIN) {
      char phase;
      if (read(fromChild, &phase, 1) == 1) {
        // Output written just before the report may still be in flight.
        pollfd late{master, POLLIN, 0};
        while (poll(&late, 1, 50) > 0) {
          char buffer[65536];
          ssize_t n = read(master, buffer, sizeof buffer);
          if (n <= 0) break;
          bytes += n;
        }
        return bytes;
      }
    }
    if (!(fds[0].revents & POLLIN) && !(fds[1].revents & POLLIN)) return bytes;
  }
}

}  // namespace

int main() {
  int up[2], down[2];
  if (pipe(up) != 0 || pipe(down) != 0) return 1;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return 1;
  if (pid == 0) child(up[1], down[0]);
  long full = drain(master, up[0]);
  tell(down[1], 'k');
  long one = drain(master, up[0]);
  tell(down[1], 'k');
  long none = drain(master, up[0]);
  tell(down[1], 'k');
  drain(master, up[0]);
  waitpid(pid, nullptr, 0);
  std::printf("%-28s %8s %14s\n", "screen change", "bytes", "cells changed");
  std::printf("%-28s %8ld %14d\n", "full screen (first draw)", full, 2000);
  std::printf("%-28s %8ld %14d\n", "one cell", one, 1);
  std::printf("%-28s %8ld %14d\n", "nothing", none, 0);
  return 0;
}
