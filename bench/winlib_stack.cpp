// The window stack and text output on the headless screen: raising a window
// from under ten overlapping ones, taking one off from under ten and putting
// it back, and writing a full screen of markup text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "winlib/winlib.h"

namespace {

// Eleven windows over the middle of the screen, each overlapping all others.
std::vector<winlib::WindowId> stacked_windows() {
  pc::headless::start();
  winlib::reset_screen();
  std::vector<winlib::WindowId> ids;
  for (int i = 0; i < 11; ++i) {
    winlib::WindowId id = 0;
    winlib::new_window(40, 12, 5 + 3 * i, 3 + i, i % 5 + 1, 0, 7 + i % 8, i % 8, 0, id);
    winlib::write_at(winlib::kCentred, 0, "window " + std::to_string(i));
    ids.push_back(id);
  }
  return ids;
}

// The window at the bottom of the stack, just above the base window.
winlib::WindowId bottom_window() {
  const auto& queue = winlib::window_table().screen_queue;
  int k = 1;
  while (k < winlib::kMaxWindows && queue[size_t(k + 1)] != 0) ++k;
  return queue[size_t(k - 1)];
}

void BM_RaiseFromUnderTen(benchmark::State& state) {
  stacked_windows();
  for (auto _ : state) winlib::select_window(bottom_window());
  benchmark::DoNotOptimize(pc::headless::charAt(40, 12));
}
BENCHMARK(BM_RaiseFromUnderTen);

void BM_TakeOffFromUnderTenAndPutBack(benchmark::State& state) {
  stacked_windows();
  for (auto _ : state) {
    winlib::WindowId id = bottom_window();
    winlib::hide_window(id);
    winlib::set_window(id, 0, 0);
  }
  benchmark::DoNotOptimize(pc::headless::charAt(40, 12));
}
BENCHMARK(BM_TakeOffFromUnderTenAndPutBack);

void BM_WriteScreenOfMarkup(benchmark::State& state) {
  pc::headless::start();
  winlib::reset_screen();
  winlib::WindowId id = 0;
  winlib::new_window(80, 25, 1, 1, 0, 0, 7, 1, 0, id);
  std::vector<std::string> lines;
  for (int row = 1; row <= 25; ++row) {
    // Whole escapes only, up to the 255 characters a markup string holds.
    const std::string piece = "@S1A@S0nswer @H1@065@H0 text @F15@017@196@217@F07 ";
    std::string line = "@F14" + std::to_string(row) + ".@F07 ";
    while (line.size() + piece.size() <= 255) line += piece;
    lines.push_back(line);
  }
  for (auto _ : state) {
    for (int row = 1; row <= 25; ++row) {
      winlib::win_goto(1, row);
      winlib::write_at(winlib::kFromColumn, 1, lines[size_t(row - 1)]);
    }
  }
  benchmark::DoNotOptimize(pc::headless::charAt(1, 1));
}
BENCHMARK(BM_WriteScreenOfMarkup);

}  // namespace

BENCHMARK_MAIN();
