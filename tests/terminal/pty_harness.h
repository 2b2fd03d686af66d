// A program run in a pseudo-terminal whose output libvterm interprets, so a
// test sees what a user's terminal would show.
#pragma once
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

struct TermCell {
  char32_t ch = ' ';
  int fg = -1;  // palette index, -1 for the default colour
  int bg = -1;
  bool bold = false, underline = false, blink = false, reverse = false;
};

class PtyProgram {
 public:
  // Starts argv[0] in directory dir with extra environment entries
  // ("NAME=value"), on a terminal of columns x rows.
  PtyProgram(const std::vector<std::string>& argv, const std::string& dir, const std::vector<std::string>& env,
             int columns = 80, int rows = 25);
  ~PtyProgram();

  // Reads and interprets output until the predicate holds on the screen or
  // the time is up; true when it held.
  bool waitForText(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Reads output for a while (until quiet for quietMs).
  void settle(int quietMs = 150);
  void send(const std::string& bytes);
  void resize(int columns, int rows);
  // Waits for the program to end; its exit status (or 128 + signal).
  int waitExit(std::chrono::milliseconds limit = std::chrono::seconds(5));

  std::string row(int r) const;  // 0-based, UTF-8, trailing blanks cut
  std::string screen() const;
  TermCell cell(int column, int row) const;  // 0-based
  void cursor(int& column, int& row, bool& visible) const;
  termios initialModes() const { return initial_; }
  termios currentModes() const;
  pid_t pid() const { return pid_; }
  const std::string& rawOutput() const { return raw_; }

 private:
  bool pump(int timeoutMs);
  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  termios initial_{};
  std::string raw_;
  bool cursorVisible_ = true;
};

// A fresh temporary directory, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
