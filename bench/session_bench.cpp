// Start-up and a whole session of the built program on the delivered disk:
//  - start-up to the first screen in a real (pseudo-)terminal, and the same
//    start headless (started, first screen drawn, ended at once);
//  - a scripted session of 1,000 keys through the headless backend: time per
//    key (the session less the empty run, over 1,000), and the program's peak
//    memory during it (the child's maximum resident set).
// Usage: bench_session_bench [runs]   (default 5; medians are reported)
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/status_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The program built beside the disk, or the one named by EXAMORA_BIN.
const char* programPath() {
  static std::string path = std::getenv("EXAMORA_BIN")
                                ? std::getenv("EXAMORA_BIN")
                                : (fs::path(EXAMORA_DISK).parent_path() / "bin" / "examora").string();
  return path.c_str();
}

fs::path freshDisk() {
  char pattern[] = "/tmp/examora-bench-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(EXAMORA_DISK)) fs::copy(entry.path(), dir);
  return dir;
}

struct Run {
  double seconds = 0;
  long maxResidentKb = 0;
  int exitStatus = -1;
};

// Runs the program headless in dir on the script; wall time and peak memory.
Run runHeadless(const fs::path& dir, const std::string& script) {
  std::ofstream(dir / "script.keys") << script << "\n";
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("EXAMORA_HEADLESS_SCRIPT", "script.keys", 1);
    setenv("EXAMORA_HEADLESS_OUT", "/dev/null", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execl(programPath(), programPath(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.maxResidentKb = usage.ru_maxrss;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Runs the program in a pseudo-terminal until the introduction's last line
// has been sent; the time from the start, or a negative value.
double terminalStartup(const fs::path& dir) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const auto start = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("EXAMORA_SOUND", "off", 1);
    execl(programPath(), programPath(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string output;
  double seconds = -1;
  while (std::chrono::duration<double>(Clock::now() - start).count() < 10) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[8192];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, size_t(n));
    if (output.find("begin the program") != std::string::npos) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  return seconds;
}

// 1,000 keys: into set 1, then rounds of moving down, opening the question,
// answering, back to it, back to the list, statistics and back; out at the end.
std::string sessionScript(int& rounds) {
  std::vector<std::string> keys = {"x", "1"};
  const std::vector<std::string> round = {"Down", "Enter", "C", "Space", "Esc", "F10", "Space"};
  rounds = 0;
  while (keys.size() + round.size() + 4 <= 1000) {
    keys.insert(keys.end(), round.begin(), round.end());
    ++rounds;
  }
  while (keys.size() < 998) keys.insert(keys.end(), {"Up"});
  keys.insert(keys.end(), {"Esc", "Esc"});
  std::string script;
  for (const auto& k : keys) script += k + " ";
  return script;
}

// Questions answered C in a status file, and how many questions it holds.
int answeredIn(const fs::path& status, int& questions) {
  std::ifstream in(status, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  formats::StatusFile file;
  std::string error;
  if (!formats::decodeStatus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file, error))
    return -1;
  int n = 0;
  questions = 0;
  for (const auto& q : file.questions) {
    n += q.answer == 'C';
    questions += q.number != 0;
  }
  return n;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  int rounds = 0;
  const std::string script = sessionScript(rounds);
  std::vector<double> terminal, empty, session, memory;
  int answered = 0, questions = 0, failures = 0;
  for (int i = 0; i < runs; ++i) {
    const fs::path a = freshDisk(), b = freshDisk(), c = freshDisk();
    sync();  // the copies on the disk first: the program's status flushes would otherwise wait for them
    terminal.push_back(terminalStartup(a));
    const Run e = runHeadless(b, "");
    const Run s = runHeadless(c, script);
    failures += e.exitStatus != 0 || s.exitStatus != 0;
    empty.push_back(e.seconds);
    session.push_back(s.seconds);
    memory.push_back(double(s.maxResidentKb));
    answered = answeredIn(c / "AUD.SST", questions);
    for (const auto& d : {a, b, c}) fs::remove_all(d);
  }
  const double perKey = (median(session) - median(empty)) / 1000;
  std::printf("runs: %d (medians)\n", runs);
  std::printf("start-up to the first screen, terminal: %8.2f ms\n", median(terminal) * 1e3);
  std::printf("start, first screen and end, headless:  %8.2f ms\n", median(empty) * 1e3);
  std::printf("session of 1,000 keys, headless:        %8.2f ms\n", median(session) * 1e3);
  std::printf("time per key:                           %8.1f us\n", perKey * 1e6);
  std::printf("peak memory of the program:             %8.0f KiB (maximum resident set)\n", median(memory));
  // Each round answers the next question; the last one stays once reached.
  const int expected = std::min(rounds, questions - 1);
  std::printf("check: %d answers in the status file, %d expected; %d runs failed\n", answered, expected,
              failures);
  return failures == 0 && answered == expected ? 0 : 1;
}
