// Random sequences of stack operations over overlapping windows, checked
// after every step against a plain model: the screen is the base picture with
// each on-screen window's own picture painted in stacking order, every
// on-screen window holds exactly what lies below it, and every window off the
// screen holds exactly its own picture. A failing seed is printed; set
// WINLIB_MODEL_SEED to replay one.
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "winlib_test_support.h"

namespace {

using namespace winlib;
using winlib_test::FixtureWindow;

// Picture holds the window's own cells whether it is shown or not. The library's record differs:
// while the window is on the screen, the record holds the cells it covers.
struct ModelWindow {
  int left = 1, top = 1, width = 1, height = 1;
  bool temporary = false, disposable = false;
  bool on_screen = false;
  std::vector<Cell> picture;  // its own content, row by row
};

using Picture = std::vector<Cell>;  // 80 x 25

// A plain account of the state the library should be in. A window is in the queue exactly while
// its on_screen is true, and the current window, unless it is the base window 1, is in the queue.
// The methods keep to the bookkeeping; the Runner decides when they apply.
class Model {
 public:
  Picture base;
  std::map<WindowId, ModelWindow> windows;  // not the base window
  std::vector<WindowId> queue;              // top first, without the base window
  WindowId current = 1;
  // Adds one for the base window, which is not in the map but counts towards the limit of 64.
  int count() const { return int(windows.size()) + 1; }

  bool exists(WindowId id) const { return windows.count(id) != 0; }

  void remove_from_queue(WindowId id) {
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i] == id) {
        // Returns straight after erasing, since an id is in the queue at most once. An id that is
        // not there is ignored, so callers need not check.
        queue.erase(queue.begin() + long(i));
        return;
      }
  }

  // What happens to the current window when another one becomes current.
  void leave_current() {
    if (current == 1) return;
    ModelWindow& w = windows.at(current);
    // Leaves the variable current naming the old window, which may just have been erased, so the
    // caller must set a new one. A window with neither flag stays on the screen, below the
    // newcomer.
    if (w.disposable) {
      remove_from_queue(current);
      windows.erase(current);
    } else if (w.temporary) {
      remove_from_queue(current);
      w.on_screen = false;
    }
  }

  void raise(WindowId id) {
    // Removing first keeps the id from appearing twice. The on_screen flag is not touched here;
    // make_current sets it for a window that was hidden.
    remove_from_queue(id);
    queue.insert(queue.begin(), id);
  }

  void take_off(WindowId id) {
    remove_from_queue(id);
    windows.at(id).on_screen = false;
  }

  // Screen positions count from 1 and the vector from 0: a window at column 5, row 4 starts at (4
  // - 1) * 80 + 5 - 1 = 244. The window must lie wholly on the screen, as nothing is clipped.
  static void paint(Picture& screen, const ModelWindow& w) {
    for (int r = 0; r < w.height; ++r)
      for (int c = 0; c < w.width; ++c)
        screen[size_t((w.top + r - 1) * 80 + (w.left + c - 1))] = w.picture[size_t(r * w.width + c)];
  }
};

// The reverse of paint: copies out the cells a window's rectangle covers, row by row, in the order
// a record keeps them.
Picture rectangle_of(const Picture& screen, const ModelWindow& w) {
  Picture out;
  for (int r = 0; r < w.height; ++r)
    for (int c = 0; c < w.width; ++c) out.push_back(screen[size_t((w.top + r - 1) * 80 + (w.left + c - 1))]);
  return out;
}

Picture record_cells(WindowId id) {
  Picture out;
  const WindowRecord* r = window_record(id);
  // Testing r in the loop condition makes a missing window give an empty picture rather than a
  // null access.
  for (int i = 0; r && i < r->cell_count(); ++i) out.push_back(r->cell(i));
  return out;
}

// The library's state against the model; an empty result when they agree.
std::string compare(const Model& m) {
  std::ostringstream why;
  if (current_window() != m.current) why << "current " << current_window() << " not " << m.current << "; ";
  if (window_count() != m.count()) why << "count " << window_count() << " not " << m.count() << "; ";
  Picture screen = m.base;
  // Walks from the lowest window up. Before a window is painted, the picture holds what lies below
  // it, which is what its record must contain, so the comparison has to come before paint.
  for (auto it = m.queue.rbegin(); it != m.queue.rend(); ++it) {
    const ModelWindow& w = m.windows.at(*it);
    if (!window_on_screen(*it)) why << "window " << *it << " not on screen; ";
    if (record_cells(*it) != rectangle_of(screen, w))
      why << "window " << *it << " does not hold what lies below; ";
    Model::paint(screen, w);
  }
  // Windows off the screen are not in the queue, so the loop above does not reach them. Their
  // records must hold their own picture instead of a background.
  for (const auto& [id, w] : m.windows) {
    const WindowRecord* r = window_record(id);
    if (!r) {
      why << "window " << id << " missing; ";
      continue;
    }
    if (r->left() != w.left || r->top() != w.top) why << "window " << id << " moved; ";
    if (!w.on_screen && window_on_screen(id)) why << "window " << id << " on screen; ";
    if (!w.on_screen && record_cells(id) != w.picture) why << "window " << id << " lost its picture; ";
  }
  // By now the picture has the whole queue painted over the base, and must equal the real screen.
  if (winlib_test::screen_cells() != screen) why << "screen differs; ";
  return why.str();
}

// Library windows: framed, temporary, disposable and packed among them.
std::vector<FixtureWindow> library_windows() {
  std::vector<FixtureWindow> out;
  auto add = [&](const std::string& name, int w, int h, int l, int t, uint16_t flags, bool packed) {
    FixtureWindow f;
    f.name = name;
    f.width = w;
    f.height = h;
    f.left = l;
    f.top = t;
    f.flags = flags;
    f.packed = packed;
    // Neighbouring cells get different letters and colours, so a picture stored with an offset
    // shows up. The letters start at a place set by the name: p is 112, and 112 % 26 = 8 gives I.
    for (int i = 0; i < w * h; ++i)
      f.cells.push_back(make_cell(uint8_t('A' + (i + name[0]) % 26), uint8_t(0x10 + i % 0x60)));
    out.push_back(f);
  };
  // The positions are chosen to overlap when several are shown: panel covers columns 5 to 34 and
  // rows 4 to 11, popup columns 30 to 45 and rows 10 to 14, so they share columns 30 to 34 of rows
  // 10 and 11.
  add("panel", 30, 8, 5, 4, 0x1E03, false);
  add("popup", 16, 5, 30, 10, 0x4F04 | kTemporaryBit, false);
  add("flash", 12, 3, 50, 18, 0x2F00 | kDisposableBit, false);
  add("strip", 60, 2, 10, 22, 0x7000, true);
  return out;
}

// Carries out random operations on the library and makes the same change in its model. The
// expected effect and number of reports are worked out from the model, not asked of the library,
// and the caller compares the two after each step.
class Runner {
 public:
  // A crowded run destroys nothing on purpose, so it reaches 64 windows.
  Runner(unsigned seed, const std::vector<FixtureWindow>& library, bool crowded)
      : rng_(seed), library_(library), crowded_(crowded) {
    // Takes the untouched screen as the base picture, so a Runner must be built after reset_screen
    // and before any window is shown.
    model_.base = winlib_test::screen_cells();
  }

  // One random step; returns its description.
  std::string step() {
    // The limits are running totals out of 100: 14 in 100 steps create a window, the next 10 load
    // one, the next 18 select one, and the last 16 stamp a character.
    int op = pick(0, 99);
    if (op < 14) return op_new_window();
    if (op < 24) return op_get_window();
    if (op < 42) return op_select();
    if (op < 50) return op_set_window();
    if (op < 58) return op_swap_window();
    if (op < 68) return op_hide();
    // In a crowded run these 8 in 100 create windows as well, making 22 in 100.
    if (op < 76) return crowded_ ? op_new_window() : op_discard();
    if (op < 84) return op_fill();
    return op_stamp();
  }

  const Model& model() const { return model_; }

 private:
  // Both ends are included, and low must not exceed high.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  // Mostly a window in existence; now and then the base window or any number.
  WindowId some_id() {
    int kind = pick(0, 11);
    // One choice in 12 gives a number from -1 to 80, which may name no window, so refusals are
    // tested too.
    if (kind == 0) return WindowId(pick(-1, 80));
    if (kind == 1) return 1;
    // Without this return the pick below would be asked for a range from 0 to -1.
    if (model_.windows.empty()) return 1;
    auto it = model_.windows.begin();
    std::advance(it, pick(0, int(model_.windows.size()) - 1));
    return it->first;
  }

  // Runs an operation expecting the given number of reports.
  template <class Action>
  void run(int reports, Action action) {
    int bells = pc::headless::bells();
    // Each report waits for Enter, so the keys are supplied beforehand. A report beyond the
    // expected number finds no key and ends in Halted, which the test catches.
    for (int i = 0; i < reports; ++i) pc::headless::script("Enter");
    action();
    // Reports are counted by their bells. This also catches a report that was expected but did not
    // come.
    if (pc::headless::bells() - bells != reports) {
      std::ostringstream s;
      s << "expected " << reports << " reports, saw " << pc::headless::bells() - bells;
      throw std::runtime_error(s.str());
    }
  }

  std::string op_new_window() {
    // Positions of 0 and windows that would pass the right or bottom edge are offered on purpose,
    // so the library has to adjust them.
    int width = pick(1, 40), height = pick(1, 12), left = pick(0, 80), top = pick(0, 25);
    int style = pick(0, 6), fg = pick(0, 15), bg = pick(0, 7);
    // Four choices in seven give an ordinary window; the others give temporary 8, disposable 16,
    // and both at once, 24.
    int mode = std::vector<int>{0, 0, 0, 0, 8, 16, 24}[size_t(pick(0, 6))];
    std::ostringstream d;
    d << "new_window " << width << "x" << height << " at " << left << "," << top << " style " << style
      << " mode " << mode;
    WindowId id = 0;
    // The current window still counts here even if it is disposable. A refused call must leave it
    // in place, so the model is not changed.
    if (model_.count() >= kMaxWindows) {
      run(1, [&] { new_window(width, height, left, top, style, 0, fg, bg, mode, id); });
      return d.str() + " (full)";
    }
    // Must run while the model still names the old current window, before the new one is entered.
    model_.leave_current();
    run(0, [&] { new_window(width, height, left, top, style, 0, fg, bg, mode, id); });
    // Position and size are read back because the library may have adjusted what was asked for.
    const WindowRecord* r = window_record(id);
    ModelWindow w;
    w.left = r->left();
    w.top = r->top();
    w.width = r->width();
    w.height = r->height();
    // Mode 24 sets neither flag, so the model expects such a window to stay on the screen when it
    // is left.
    w.temporary = mode == 8;
    w.disposable = mode == 16;
    w.on_screen = true;
    w.picture = rectangle_of(winlib_test::screen_cells(), w);  // fully visible: it is on top
    model_.windows[id] = w;
    model_.queue.insert(model_.queue.begin(), id);
    model_.current = id;
    return d.str() + " -> " + std::to_string(id);
  }

  std::string op_get_window() {
    const FixtureWindow& f = library_[size_t(pick(0, int(library_.size()) - 1))];
    WindowId id = 0;
    if (model_.count() >= kMaxWindows) {
      run(1, [&] { get_window(f.name, id); });
      return "get_window " + f.name + " (full)";
    }
    // A loaded window is neither shown nor made current, so the queue stays as it is and on_screen
    // keeps its default of false.
    run(0, [&] { get_window(f.name, id); });
    ModelWindow w;
    w.left = f.left;
    w.top = f.top;
    w.width = f.width;
    w.height = f.height;
    w.disposable = (f.flags & kDisposableBit) != 0;
    // In a library window the disposable bit wins over the temporary one, so a window with both
    // would be destroyed when left.
    w.temporary = !w.disposable && (f.flags & kTemporaryBit) != 0;
    // A packed window stores no colours; its cells take the high byte of the flags, 0x70 for
    // strip.
    for (Cell c : f.cells) w.picture.push_back(f.packed ? make_cell(cell_char(c), uint8_t(f.flags >> 8)) : c);
    model_.windows[id] = w;
    return "get_window " + f.name + " -> " + std::to_string(id);
  }

  // Makes an existing window current the way set_window or swap_window would.
  void make_current(WindowId id, bool from_screen) {
    // The old window has to leave first, while current still names it. The id must differ from the
    // current one: a disposable window would otherwise be erased and then looked up.
    model_.leave_current();
    model_.current = id;
    model_.raise(id);
    if (!from_screen) model_.windows.at(id).on_screen = true;
  }

  std::string op_select() {
    WindowId id = some_id();
    std::string d = "select_window " + std::to_string(id);
    if (id == 1) return base_up("select_window", [] { select_window(1); });
    // Selecting an unknown window or the current one does nothing and gives no report, so the
    // model stays as it is.
    if (!model_.exists(id) || id == model_.current) {
      run(0, [&] { select_window(id); });
      return d;
    }
    // Read before the change, since make_current needs to know whether the window was already
    // shown.
    bool on = model_.windows.at(id).on_screen;
    run(0, [&] { select_window(id); });
    make_current(id, on);
    return d;
  }

  std::string op_set_window() {
    WindowId id = some_id();
    // Zero means keep the stored coordinate, so it is offered more often than chance would give.
    // Values up to 90 and 30 test the limits.
    int left = pick(0, 3) == 0 ? 0 : pick(0, 90), top = pick(0, 3) == 0 ? 0 : pick(0, 30);
    std::ostringstream d;
    d << "set_window " << id << " " << left << "," << top;
    if (id == 1) {
      run(model_.current == 1 ? 0 : 1, [&] { set_window(id, left, top); });  // on the screen: error 20
      return d.str();
    }
    if (!model_.exists(id)) {
      run(1, [&] { set_window(id, left, top); });
      return d.str();
    }
    // A window already on the screen cannot be placed again. That is reported, except for the
    // current window, for which the call does nothing.
    if (id == model_.current || model_.windows.at(id).on_screen) {
      run(id == model_.current ? 0 : 1, [&] { set_window(id, left, top); });
      return d.str();
    }
    run(0, [&] { set_window(id, left, top); });
    ModelWindow& w = model_.windows.at(id);
    if (left != 0) w.left = left;
    if (top != 0) w.top = top;
    // The last column that fits depends on the width: a window 30 wide asked to start at 90 goes
    // to 81 - 30 = 51.
    w.left = clamp_int(w.left, 1, 81 - w.width);
    w.top = clamp_int(w.top, 1, 26 - w.height);
    make_current(id, false);
    return d.str();
  }

  std::string op_swap_window() {
    WindowId id = some_id();
    std::string d = "swap_window " + std::to_string(id);
    if (id == 1) return base_up("swap_window", [] { swap_window(1); });
    // Swapping works on windows already on the screen. A hidden or unknown one is reported, unlike
    // in select_window, which shows a hidden window and passes over an unknown one.
    if (!model_.exists(id) || (id != model_.current && !model_.windows.at(id).on_screen)) {
      run(1, [&] { swap_window(id); });
      return d;
    }
    run(0, [&] { swap_window(id); });
    if (id != model_.current) make_current(id, true);
    return d;
  }

  // The base window comes up only when nothing that stays lies above it.
  template <class Action>
  std::string base_up(const std::string& name, Action action) {
    bool leaves = model_.current != 1 && (model_.windows.at(model_.current).temporary ||
                                          model_.windows.at(model_.current).disposable);
    // If the current window is temporary or disposable, it will leave, so a queue of one is
    // allowed. An ordinary current window stays above the base, so the request is refused without
    // a report.
    bool comes_up = model_.current != 1 && int(model_.queue.size()) == (leaves ? 1 : 0);
    run(0, action);
    if (comes_up) {
      model_.leave_current();
      model_.current = 1;
    }
    return name + " 1" + (comes_up ? "" : " (refused)");
  }

  bool removable(WindowId id) {
    // Hiding, discarding and filling may not take the current window off, which is why a current
    // window is still in the queue.
    return model_.exists(id) && id != model_.current && model_.windows.at(id).on_screen;
  }

  std::string op_hide() {
    WindowId id = some_id();
    std::string d = "hide_window " + std::to_string(id);
    if (id == 1) {
      run(model_.current == 1 ? 0 : 1, [&] { hide_window(id); });
      return d;
    }
    // Worked out before the call, from the state the library will see. Windows that cannot be
    // taken off are passed over without a report.
    bool takes = removable(id);
    run(0, [&] { hide_window(id); });
    if (takes) model_.take_off(id);
    return d;
  }

  std::string op_discard() {
    WindowId id = some_id();
    std::string d = "discard_window " + std::to_string(id);
    if (id == 1) {
      // Discarding the base window gives two reports where hiding it gives one, unless it is
      // current, when neither call reports.
      run(model_.current == 1 ? 0 : 2, [&] { discard_window(id); });
      return d;
    }
    bool takes = removable(id);
    run(0, [&] { discard_window(id); });
    if (takes) {
      // Must precede the erase, because take_off looks the window up in the map.
      model_.take_off(id);
      model_.windows.erase(id);
    }
    return d;
  }

  std::string op_fill() {
    WindowId id = some_id();
    // Codes 33 to 126 are visible characters, so a filled cell cannot be mistaken for a blank.
    uint8_t ch = uint8_t(pick(33, 126));
    std::string d = "fill_window " + std::to_string(id) + " '" + char(ch) + "'";
    if (id == 1) {
      run(model_.current == 1 ? 0 : 1, [&] { fill_window(id, ch); });
      return d;
    }
    if (!model_.exists(id) || id == model_.current) {
      run(0, [&] { fill_window(id, ch); });
      return d;
    }
    run(0, [&] { fill_window(id, ch); });
    ModelWindow& w = model_.windows.at(id);
    // Filling a shown window first takes it off the screen, so afterwards its record holds its own
    // picture and the fill goes there.
    if (w.on_screen) model_.take_off(id);
    const WindowRecord* r = window_record(id);
    // A frame is left as it was: with an inset of 1, a 30 x 8 window has 28 x 6 cells filled.
    int inset = r->framed() ? 1 : 0;
    for (int row = inset; row < w.height - inset; ++row)
      for (int c = inset; c < w.width - inset; ++c)
        w.picture[size_t(row * w.width + c)] = make_cell(ch, r->attr());
    return d;
  }

  // Writes one coloured character at the current window's first interior cell.
  std::string op_stamp() {
    uint8_t ch = uint8_t(pick(33, 126));
    int colour = pick(0, 15);
    // The escape takes two characters for its colour, so 5 is written as 05. An @ to be shown is
    // doubled below, as a single one would start another escape.
    std::string text = "@F" + std::string(colour < 10 ? "0" : "") + std::to_string(colour) + char(ch);
    if (ch == '@') text += '@';
    run(0, [&] {
      win_goto(1, 1);
      write_text(text);
    });
    const WindowRecord& r = *window_record(model_.current);
    int inset = r.framed() ? 1 : 0;
    // The colour replaces the low half of the window's attribute: 0x1E with colour 5 gives 0x15,
    // and the background stays.
    Cell cell = make_cell(ch, uint8_t((r.attr() & 0xF0) | colour));
    if (model_.current == 1) {
      // The base window has no frame and starts in the corner of the screen, so its first interior
      // cell is cell 0.
      model_.base[0] = cell;
    } else {
      ModelWindow& w = model_.windows.at(model_.current);
      // In a framed window 30 wide the first interior cell is 1 * 30 + 1 = 31. The current window
      // is on top, so the stamp shows on the screen as well.
      w.picture[size_t(inset * w.width + inset)] = cell;
    }
    return "stamp '" + std::string(1, char(ch)) + "'";
  }

  std::mt19937 rng_;
  // Held by reference, so the list of library windows must outlive the Runner.
  const std::vector<FixtureWindow>& library_;
  bool crowded_;
  Model model_;
};

using WinlibStackModel = winlib_test::LibraryTest;

TEST_F(WinlibStackModel, RandomSequencesKeepEveryPicture) {
  std::vector<FixtureWindow> library = library_windows();
  auto fx = make(library);
  std::vector<unsigned> seeds;
  // With the variable set, that seed alone is run; otherwise seeds 1 to 60 are run, 300 steps
  // each.
  if (const char* s = std::getenv("WINLIB_MODEL_SEED")) {
    seeds.push_back(unsigned(std::strtoul(s, nullptr, 10)));
  } else {
    for (unsigned s = 1; s <= 60; ++s) seeds.push_back(s);
  }
  const int steps = 300;
  for (unsigned seed : seeds) {
    // Starts afresh for each seed, so that a seed replayed alone meets the same state as in the
    // full run.
    pc::headless::start();
    reset_screen();
    if (seed % 4 == 0) set_direct_video(false);  // the BIOS path must give the same screens
    ASSERT_TRUE(open_library(fx.dos_base));
    // Seeds 1, 6, 11 and so on up to 56 are crowded. Seeds 16, 36 and 56 are multiples of 4 too,
    // so the BIOS path is also used in crowded runs.
    Runner runner(seed, library, seed % 5 == 1);
    std::vector<std::string> log;
    std::string problem;
    for (int i = 0; i < steps && problem.empty(); ++i) {
      try {
        // If the step throws, its description is not logged, so the log ends with the last step
        // completed. If the comparison finds the problem, the log ends with the step that caused
        // it.
        log.push_back(runner.step());
        problem = compare(runner.model());
      } catch (const winlib_test::Halted&) {
        problem = "an unexpected report waited for a key";
      } catch (const std::runtime_error& e) {
        problem = e.what();
      }
    }
    if (!problem.empty()) {
      std::string tail;
      // Size is unsigned, so subtracting 8 from a shorter log would wrap to a huge number; such a
      // log is shown from its start.
      for (size_t i = log.size() > 8 ? log.size() - 8 : 0; i < log.size(); ++i) tail += "\n  " + log[i];
      ADD_FAILURE() << "seed " << seed << " (WINLIB_MODEL_SEED=" << seed << " replays it), step "
                    << log.size() << ": " << problem << "\nlast steps:" << tail;
      // Stops at the first failing seed, since one replayable sequence is enough to work from.
      return;
    }
  }
}

}  // namespace
