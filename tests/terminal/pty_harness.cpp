// The pseudo-terminal harness.
#include "pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/cp437.h"

extern "C" {
#include <vterm.h>
}

namespace {

// The terminal's answers to the program's queries go back to the program.
void onTermOutput(const char* bytes, size_t len, void* user) {
  int fd = *static_cast<int*>(user);
  while (len > 0) {
    ssize_t n = write(fd, bytes, len);
    // A short write carries on from the byte it reached. An error ends the loop and drops the
    // rest, and on the nonblocking master that includes a full buffer.
    if (n <= 0) return;
    bytes += n;
    len -= size_t(n);
  }
}

int settermprop(VTermProp prop, VTermValue* val, void* user) {
  if (prop == VTERM_PROP_CURSORVISIBLE) *static_cast<bool*>(user) = val->boolean;
  return 1;
}

// libvterm keeps the pointer it is given, not a copy, so this table must outlive every terminal.
VTermScreenCallbacks g_callbacks = {};

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::string& dir,
                       const std::vector<std::string>& env, int columns, int rows) {
  winsize size{};
  size.ws_col = columns;
  size.ws_row = rows;
  termios modes{};
  cfmakeraw(&modes);
  // The four flag words are assigned whole, so the program starts on the same line-buffered,
  // echoing terminal whatever terminal runs the tests.
  modes.c_iflag = ICRNL | IXON | IUTF8 | BRKINT;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
  modes.c_cc[VINTR] = 3;
  modes.c_cc[VQUIT] = 28;
  modes.c_cc[VERASE] = 127;
  modes.c_cc[VKILL] = 21;
  modes.c_cc[VEOF] = 4;
  modes.c_cc[VSUSP] = 26;
  modes.c_cc[VMIN] = 1;
  cfsetispeed(&modes, B38400);
  cfsetospeed(&modes, B38400);
  initial_ = modes;
  pid_ = forkpty(&master_, nullptr, &modes, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // The child leaves by _exit, so it runs none of the test process's exit handlers; waitExit
    // then returns 126 for a bad directory and 127 for a failed exec.
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    // putenv keeps the string itself, hence the copy. Coming after the two setenv calls, an entry
    // in env can override TERM or LANG.
    for (const auto& e : env) putenv(strdup(e.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);
  // The emulator holds the addresses of master_ and, below, cursorVisible_, so this object must
  // stay where it was built.
  vterm_output_set_callback(vt_, onTermOutput, &master_);
  screen_ = vterm_obtain_screen(vt_);
  g_callbacks.settermprop = settermprop;
  vterm_screen_set_callbacks(screen_, &g_callbacks, &cursorVisible_);
  vterm_screen_enable_altscreen(screen_, 1);
  // The reset reports the cursor as visible through settermprop, so the callbacks have to be set
  // before it.
  vterm_screen_reset(screen_, 1);
}

PtyProgram::~PtyProgram() {
  // A negative status_ means the child has not been reaped; once it has, its pid may belong to
  // another process and must not be killed.
  if (pid_ > 0 && status_ < 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (vt_) vterm_free(vt_);
}

// Does at most one read, and returns true only if bytes arrived. A timeout and a closed terminal
// both give false.
bool PtyProgram::pump(int timeoutMs) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buffer[8192];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  raw_.append(buffer, size_t(n));
  vterm_input_write(vt_, buffer, size_t(n));
  return true;
}

// Text is matched within a row, since screen() ends each row with a newline. The last look catches
// what the final pump brought in.
bool PtyProgram::waitForText(const std::string& text, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (screen().find(text) != std::string::npos) return true;
    pump(50);
  }
  return screen().find(text) != std::string::npos;
}

// Each chunk of output restarts the quiet time.
void PtyProgram::settle(int quietMs) {
  while (pump(quietMs)) {
  }
}

void PtyProgram::send(const std::string& bytes) { onTermOutput(bytes.data(), bytes.size(), &master_); }

void PtyProgram::resize(int columns, int rows) {
  winsize size{};
  size.ws_col = columns;
  size.ws_row = rows;
  vterm_set_size(vt_, rows, columns);
  // This raises SIGWINCH in the program; the emulator already has the new size when the redraw is
  // read.
  ioctl(master_, TIOCSWINSZ, &size);
}

int PtyProgram::waitExit(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (status_ < 0 && std::chrono::steady_clock::now() < end) {
    // Output is drained while waiting, or a program blocked on a full terminal could never exit.
    pump(20);
    int status;
    // Death by a signal is 128 plus its number, so SIGTERM (15) gives 143.
    if (waitpid(pid_, &status, WNOHANG) == pid_)
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  settle(50);
  return status_;
}

std::string PtyProgram::row(int r) const {
  int rows, columns;
  vterm_get_size(vt_, &rows, &columns);
  std::string out;
  for (int c = 0; c < columns; ++c) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
    out += pc::cp437::utf8Of(cell.chars[0] ? cell.chars[0] : ' ');
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string PtyProgram::screen() const {
  int rows, columns;
  vterm_get_size(vt_, &rows, &columns);
  std::string out;
  for (int r = 0; r < rows; ++r) out += row(r) + "\n";
  return out;
}

TermCell PtyProgram::cell(int column, int r) const {
  VTermScreenCell vc;
  vterm_screen_get_cell(screen_, VTermPos{r, column}, &vc);
  TermCell cell;
  cell.ch = vc.chars[0] ? vc.chars[0] : ' ';
  // Default and RGB colours both become -1; only palette colours keep their index.
  cell.fg = VTERM_COLOR_IS_INDEXED(&vc.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&vc.fg) ? vc.fg.indexed.idx : -1;
  cell.bg = VTERM_COLOR_IS_INDEXED(&vc.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&vc.bg) ? vc.bg.indexed.idx : -1;
  cell.bold = vc.attrs.bold;
  cell.underline = vc.attrs.underline;
  cell.blink = vc.attrs.blink;
  cell.reverse = vc.attrs.reverse;
  return cell;
}

void PtyProgram::cursor(int& column, int& r, bool& visible) const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  column = pos.col;
  r = pos.row;
  visible = cursorVisible_;
}

termios PtyProgram::currentModes() const {
  termios modes{};
  // On Linux the master reports the program's side of the terminal, even after the program has
  // ended.
  tcgetattr(master_, &modes);
  return modes;
}

TempDir::TempDir() {
  char pattern[] = "/tmp/examora-term-XXXXXX";
  path_ = mkdtemp(pattern);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}
