// The terminal backend on ncursesw: video memory drawn on the controlling
// terminal each time the program waits, keys read from it.
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "backend.h"
#include "backend_state.h"
#include "cp437.h"
#include "settings.h"
#include "terminal_keys.h"
#include "terminal_style.h"
#include "video.h"

namespace pc {
namespace {

// Shows the PC's video memory on the controlling terminal through ncurses and turns the terminal's
// keys into DOS key bytes. start opens the terminal, sets its modes and colours, and raises
// active_; before that and after shutdown, present and pumpKeys do nothing. present draws the
// whole screen cell by cell and leaves it to ncurses to send the differences. Signals and a closed
// terminal both become a pending break, which the waiting loops look for, so that the program ends
// in its main flow and not inside a signal handler.
extern "C" void onBreakSignal(int signal) { requestBreak(signal); }

// Terminals of the kinds that predate Unicode (and "dumb" ones) show only
// their own character sets.
bool terminalShowsUnicode() {
  const char* term = std::getenv("TERM");
  if (!term || !*term) return true;
  std::string name = term;
  // The dash test takes in variants such as "vt100-w" but not a longer name such as "vt1000".
  for (const char* old : {"vt52", "vt100", "vt102", "vt220", "vt320", "dumb", "ansi", "cons25", "pcansi"})
    if (name == old || name.rfind(std::string(old) + "-", 0) == 0) return false;
  return true;
}

bool utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// What a code shows as on a terminal that cannot show Unicode.
chtype fallbackFor(uint8_t code) {
  if (code >= 32 && code < 127) return code;
  // Double and mixed lines fall back to their single forms. The ACS_ values are filled in when
  // ncurses starts the terminal, so this must not run before newterm.
  switch (code) {
    case 179: case 186: case 180: case 185: case 195: case 204: return ACS_VLINE;
    case 196: case 205: return ACS_HLINE;
    case 218: case 201: case 213: case 214: return ACS_ULCORNER;
    case 191: case 187: case 184: case 183: return ACS_URCORNER;
    case 192: case 200: case 212: case 211: return ACS_LLCORNER;
    case 217: case 188: case 190: case 189: return ACS_LRCORNER;
    case 194: case 203: return ACS_TTEE;
    case 193: case 202: return ACS_BTEE;
    case 197: case 206: return ACS_PLUS;
    case 176: case 177: case 178: return ACS_CKBOARD;
    case 219: case 220: case 223: case 221: case 222: return ACS_BLOCK;
    case 24: case 30: return ACS_UARROW;
    case 25: case 31: return ACS_DARROW;
    case 26: case 16: return ACS_RARROW;
    case 27: case 17: return ACS_LARROW;
    case 248: return ACS_DEGREE;
    case 241: return ACS_PLMINUS;
    case 7: case 249: case 250: return ACS_BULLET;
    case 0: case 255: return ' ';
    default: return '?';
  }
}

class TerminalBackend : public Backend {
 public:
  bool start() {
    // The screen is drawn in Unicode whatever locale the environment names:
    // without a UTF-8 one, C.UTF-8 serves for the character type. Only a
    // terminal that cannot show Unicode gets ncurses' line-drawing characters.
    setlocale(LC_ALL, "");
    // Must be settled before newterm, as ncurses takes the character set from the locale when it
    // starts.
    if (!utf8Locale() && !setlocale(LC_CTYPE, "C.UTF-8")) setlocale(LC_CTYPE, "");
    unicode_ = utf8Locale() && terminalShowsUnicode();
    // Opened by name, so screen and keys work even when standard input or output is redirected.
    ttyIn_ = std::fopen("/dev/tty", "r");
    ttyOut_ = std::fopen("/dev/tty", "w");
    if (!ttyIn_ || !ttyOut_) {
      std::fprintf(stderr, "examora: no terminal to run on (%s)\n", std::strerror(errno));
      return false;
    }
    screen_ = newterm(nullptr, ttyOut_, ttyIn_);
    if (!screen_) {
      const char* term = std::getenv("TERM");
      std::fprintf(stderr, "examora: cannot use the terminal type '%s'\n", term ? term : "");
      return false;
    }
    set_term(screen_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // An Esc key and the start of a key sequence look alike; after 25 ms without more bytes it
    // counts as Esc.
    set_escdelay(25);
    defineKeyAliases();
    intrflush(stdscr, FALSE);
    // Ctrl-C, Ctrl-Z and Ctrl-\ stay signals; Ctrl-S and Ctrl-Q are keys.
    termios modes;
    // raw() has switched signal keys off, so ISIG is put back after it. def_prog_mode then records
    // these modes as the ones ncurses returns to.
    if (tcgetattr(fileno(ttyIn_), &modes) == 0) {
      modes.c_lflag |= ISIG;
      modes.c_iflag &= ~tcflag_t(IXON);
      tcsetattr(fileno(ttyIn_), TCSANOW, &modes);
      def_prog_mode();
    }
    // Comes after newterm, which sets handlers of its own for SIGINT and SIGTERM; these take their
    // place.
    installSignals();
    caps_.colours = 0;
    if (has_colors() && start_color() == OK) {
      // Bright foregrounds need 16 colours and a pair for each of 16 x 8;
      // otherwise they are shown bold over 8 colours.
      caps_.colours = (COLORS >= 16 && COLOR_PAIRS >= 129) ? 16 : (COLORS >= 8 ? 8 : 0);
    }
    caps_.canBlink = tigetstr(const_cast<char*>("blink")) != nullptr &&
                     tigetstr(const_cast<char*>("blink")) != reinterpret_cast<char*>(-1);
    auto display = settings::display();
    bool mono = display == settings::Display::kMono ||
                (display == settings::Display::kAuto && caps_.colours < 8);
    detail::setMachineMonochrome(mono);
    active_ = true;
    return true;
  }

  void present() override {
    if (!active_) return;
    // A break (a signal, the terminal closed) ends the wait for a larger
    // terminal: the caller acts on it, and nothing is drawn meanwhile.
    while (!bigEnough()) {
      if (pendingBreak()) return;
      waitForResize();
    }
    caps_.monochrome = monochromeMode() || detail::machineMonochrome();
    const uint8_t* video = videoMemory();
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const uint8_t* cell = video + (row * kScreenColumns + column) * 2;
        drawCell(row, column, cell[0], cell[1]);
      }
    }
    int column, row;
    getCursorPosition(column, row);
    wmove(stdscr, row, column);
    curs_set(cursorVisibility());
    wrefresh(stdscr);
  }

  void pumpKeys(bool block) override {
    if (!active_) return;
    // A blocking wait still wakes every 200 ms, so a break or a closed terminal is noticed without
    // a key.
    wtimeout(stdscr, block ? 200 : 0);
    for (;;) {
      wint_t key;
      int kind = wget_wch(stdscr, &key);
      if (kind == ERR) {
        if (inputClosed()) requestBreak(SIGHUP);
        if (!block || pendingBreak()) return;
        continue;
      }
      if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
        // Forces a full repaint, as the terminal's contents after a resize are unknown.
        clearok(stdscr, TRUE);
        present();
        continue;
      }
      auto bytes = terminal::dosBytesForKey(kind == KEY_CODE_YES, int(key));
      for (uint8_t b : bytes) queueKeyByte(b);
      // The first key with DOS bytes ends the blocking: the loop goes on with a zero timeout to
      // collect what is already typed and returns when nothing is left. A key without DOS bytes
      // does not end a blocking wait.
      if (!bytes.empty() || !block) {
        wtimeout(stdscr, 0);
        if (!block) continue;  // take everything already typed
        block = false;
      }
    }
  }

  void delay(int ms) override {
    if (active_) wrefresh(stdscr);
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    // nanosleep leaves the remaining time in ts, so a signal that is no break does not shorten the
    // delay, while a break ends it at once.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR && !pendingBreak()) {
    }
  }

  void speaker(int hz) override {
    // The PC's tones are heard as the terminal bell; the 20 Hz click is silent.
    if (hz >= 100) bell();
  }

  void bell() override {
    if (active_ && settings::soundOn()) beep();
  }

  void now(DosDate& date, DosTime& time) override {
    // One reading serves both seconds and hundredths, so they belong to the same moment; 987 ms
    // gives 98.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    long centis =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000) / 10;
    std::tm local{};
    localtime_r(&seconds, &local);
    date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
    time = {local.tm_hour, local.tm_min, local.tm_sec, int(centis)};
  }

  // Clearing the flag makes a second call do nothing. The files are closed last, because endwin
  // still writes to the terminal through ttyOut_.
  void shutdown() override {
    if (!active_) return;
    active_ = false;
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    std::fclose(ttyIn_);
    std::fclose(ttyOut_);
  }

  bool ownsTerminal() const override { return active_; }

 private:
  static void installSignals() {
    struct sigaction action {};
    action.sa_handler = onBreakSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked read returns so the break is seen
    for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) sigaction(sig, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
  }

  // Terminals send the cursor keys in either of two modes whatever the
  // terminal description says; both are taken.
  static void defineKeyAliases() {
    static const struct {
      const char* sequence;
      int key;
    } kAliases[] = {
        {"\x1b[A", KEY_UP},    {"\x1b[B", KEY_DOWN},  {"\x1b[C", KEY_RIGHT}, {"\x1b[D", KEY_LEFT},
        {"\x1bOA", KEY_UP},    {"\x1bOB", KEY_DOWN},  {"\x1bOC", KEY_RIGHT}, {"\x1bOD", KEY_LEFT},
        {"\x1b[H", KEY_HOME},  {"\x1b[F", KEY_END},   {"\x1bOH", KEY_HOME},  {"\x1bOF", KEY_END},
        {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END},  {"\x1b[7~", KEY_HOME}, {"\x1b[8~", KEY_END},
        {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE}, {"\x1b[2~", KEY_IC}, {"\x1b[3~", KEY_DC},
        {"\x1bOP", KEY_F(1)},  {"\x1bOQ", KEY_F(2)},  {"\x1bOR", KEY_F(3)},  {"\x1bOS", KEY_F(4)},
        {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
        {"\x1b[[A", KEY_F(1)}, {"\x1b[[B", KEY_F(2)}, {"\x1b[[C", KEY_F(3)}, {"\x1b[[D", KEY_F(4)},
        {"\x1b[[E", KEY_F(5)},
    };
    for (const auto& alias : kAliases) define_key(alias.sequence, alias.key);
  }

  bool inputClosed() {
    pollfd p{fileno(ttyIn_), POLLIN, 0};
    // The timeout of 0 makes this a mere look. Waiting input alone does not count; only a hang-up,
    // an error or an invalid descriptor does.
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
  }

  bool bigEnough() {
    int rows, columns;
    getmaxyx(stdscr, rows, columns);
    return rows >= kScreenRows && columns >= kScreenColumns;
  }

  // The terminal is smaller than the PC screen: say so and wait for a resize.
  void waitForResize() {
    int rows, columns;
    getmaxyx(stdscr, rows, columns);
    werase(stdscr);
    attrset(A_NORMAL);
    char text[160];
    std::snprintf(text, sizeof text, "CPA Examora needs a terminal of 80 x 25; this one is %d x %d.", columns,
                  rows);
    mvaddnstr(0, 0, text, columns);
    mvaddnstr(1, 0, "Please enlarge the window to go on.", columns);
    curs_set(0);
    wrefresh(stdscr);
    wtimeout(stdscr, 200);
    for (;;) {
      wint_t key;
      int kind = wget_wch(stdscr, &key);
      // ncurses adjusts stdscr to the new size when it hands over KEY_RESIZE, so present can
      // measure again afterwards.
      if (kind == KEY_CODE_YES && key == KEY_RESIZE) break;
      if (pendingBreak() || (kind == ERR && inputClosed())) {
        if (!pendingBreak()) requestBreak(SIGHUP);
        return;
      }
    }
    clearok(stdscr, TRUE);
    werase(stdscr);
  }

  // Gives curs_set its 0 (hidden), 1 (normal) or 2 (very visible). In colour, shape 0x0607 covers
  // 2 of 8 lines and gives 1; 0x0007 covers all 8 and gives 2.
  int cursorVisibility() {
    uint16_t shape = cursorShape();
    int first = shape >> 8, last = shape & 0xFF;
    int lines = monochromeMode() ? 14 : 8;
    if ((first & 0x20) || first >= lines || first > last) return 0;
    return (last - first + 1) >= lines - 1 ? 2 : 1;
  }

  short pairFor(int foreground, int background) {
    if (caps_.colours < 8) return 0;
    // Pair 0 is the terminal's own colours, so numbering starts at 1. With 16 colours, foreground
    // 14 on background 1 is 1 + 16 + 14 = 31; with 8, only the low three bits count and it is 1 +
    // 8 + 6 = 15.
    int index = caps_.colours >= 16 ? 1 + background * 16 + foreground : 1 + background * 8 + (foreground & 7);
    if (index >= COLOR_PAIRS) return 0;
    if (!pairReady_[index]) {
      init_pair(short(index), short(foreground), short(background));
      pairReady_[index] = true;
    }
    return short(index);
  }

  void drawCell(int row, int column, uint8_t code, uint8_t attribute) {
    terminal::CellStyle style = terminal::styleFor(attribute, caps_);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.underline) attrs |= A_UNDERLINE;
    if (style.reverse) attrs |= A_REVERSE;
    if (style.blink) attrs |= A_BLINK;
    if (style.invisible) attrs |= A_INVIS;
    // Pair 0 leaves a monochrome screen in the terminal's own colours, so the other style flags
    // alone carry the attribute.
    short pair = caps_.monochrome ? 0 : pairFor(style.foreground, style.background);
    if (!unicode_) {
      mvaddch(row, column, fallbackFor(code) | attrs | COLOR_PAIR(pair));
      return;
    }
    wchar_t text[2] = {wchar_t(cp437::toUnicode(code)), 0};
    // The blank hides the character even where the terminal ignores the invisible attribute.
    if (style.invisible) text[0] = L' ';
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvadd_wch(row, column, &cell);
  }

  SCREEN* screen_ = nullptr;
  FILE* ttyIn_ = nullptr;
  FILE* ttyOut_ = nullptr;
  bool active_ = false;
  bool unicode_ = true;
  terminal::TerminalCaps caps_;
  bool pairReady_[1 + 8 * 16 + 16] = {};
};

}  // namespace

Backend* makeTerminalBackend() {
  auto* b = new TerminalBackend();
  // start has already printed the reason. The process ends here without the exit chain, so the
  // caller gets only a running backend.
  if (!b->start()) std::exit(1);
  return b;
}

}  // namespace pc
