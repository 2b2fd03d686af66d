// The statistics screen, its print offer and the printout.
#include <cstdio>
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/content_tables.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/printer.h"
#include "records/exam_timing.h"
#include "records/statistics.h"
#include "records/statistics_texts.h"
#include "records/status_save.h"
#include "winlib/winlib.h"

namespace records {
namespace {

namespace t = stats_texts;

// Draws the statistics window, offers to print it and prints that same window. showStatistics
// calls writeScreen, which leaves the table to writeFigures and the choice of rows to moduleRows.
// The figures are read from statistics and examTimers as computeStatistics last left them, so it
// has to run first.
struct ModuleRow {
  std::string code;
  int asked;
  int correct;
  double percent;
};

std::string formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
std::string count3(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", n);
  return text;
}

// The rows to show: one per module taken, in ascending order. More than the
// screen holds and the 27th row sums up every module after the 26th, so the
// rows never reach the duration lines and the totals stay those of all rows.
std::vector<ModuleRow> moduleRows() {
  std::vector<ModuleRow> rows;
  for (int m = 1; m <= kStatisticsModules; ++m) {
    if (!statistics.modulesTaken.has(m)) continue;
    rows.push_back({control::moduleCodeOf(m), statistics.moduleAsked[m], statistics.moduleCorrect[m],
                    statistics.modulePercent[m]});
  }
  // Exactly 27 modules still get a row each. With 30 taken, the first 26 stay and the last four
  // are merged into one.
  if (rows.size() > size_t(t::kMostRows)) {
    ModuleRow other{t::kOtherModules, 0, 0, 0.0};
    for (size_t i = t::kMostRows - 1; i < rows.size(); ++i) {
      other.asked += rows[i].asked;
      other.correct += rows[i].correct;
    }
    // The percentage comes from the summed counts, since averaging the rows would ignore their
    // sizes: 1 of 1 and 1 of 9 make 20.0, not 55.6.
    other.percent = other.asked == 0 ? 0.0 : double(other.correct) * 100.0 / other.asked;
    rows.resize(t::kMostRows - 1);
    rows.push_back(other);
  }
  return rows;
}

// The module rows and the totals under the column last used.
void writeFigures() {
  const std::vector<ModuleRow> rows = moduleRows();
  int c = 0;
  const char* separator = t::kLeftSeparator;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The 14th row returns to the top and shifts all later columns by 38, so codes then end at
    // column 45 instead of 7. With 13 rows or fewer the shift stays 0 and the totals land under
    // the left column.
    if (i == size_t(t::kLeftColumnRows)) {
      winlib::win_goto(1, t::kFirstModuleRow);
      c = t::kRightColumnOffset;
      separator = t::kRightSeparator;
    }
    const ModuleRow& r = rows[i];
    winlib::write_at(winlib::kEndingAt, c + 7, r.code);
    winlib::write_at(winlib::kEndingAt, c + 15, count3(r.asked));
    winlib::write_at(winlib::kEndingAt, c + 25, count3(r.correct));
    winlib::writeln_at(winlib::kEndingAt, c + 38, formatted("%5.1f", r.percent) + "% " + separator);
  }
  winlib::writeln_at(winlib::kFromColumn, c + 10, t::kTotalsRule);
  winlib::write_at(winlib::kFromColumn, c + 2, t::kTotals);
  winlib::write_at(winlib::kEndingAt, c + 15, count3(statistics.totalAsked));
  winlib::write_at(winlib::kEndingAt, c + 25, count3(statistics.totalCorrect));
  winlib::writeln_at(winlib::kEndingAt, c + 34, formatted("%6.1f", statistics.totalPercent) + "%");
}

void writeScreen() {
  // The mode changes only the wording; the figures are the same either way.
  const bool current = control::examMode == 1;
  winlib::write_at(winlib::kCentred, 0, current ? t::kTitleCurrent : t::kTitleLast);
  winlib::win_goto(1, 2);
  winlib::write_at(winlib::kFromColumn, 2, control::setTitle);
  winlib::writeln_at(winlib::kEndingAt, t::kDateEndColumn, t::kDateLabel + dateText());
  winlib::writeln_at(winlib::kFromColumn, 1, t::kColumnHeads);
  winlib::writeln_at(winlib::kFromColumn, 1, t::kColumnRules);
  writeFigures();

  // The duration lines have a fixed row, however many module rows came before.
  winlib::win_goto(1, t::kDurationRow);
  winlib::write_at(winlib::kEndingAt, t::kLabelEndColumn, current ? t::kDurationCurrent : t::kDurationLast);
  // The first 8 characters drop the hundredths: " 0:12:34.56" is shown as " 0:12:34".
  winlib::writeln_at(winlib::kFromColumn, t::kLabelEndColumn,
                     durationText(control::examDuration).substr(0, 8) + t::kDurationUnit);
  winlib::write_at(winlib::kEndingAt, t::kLabelEndColumn, t::kAverageLabel);
  // Five characters from index 3 are the minutes and seconds, so " 0: 1:25.40" gives " 1:25". The
  // three blanks take the place of the hours and line the minutes up with those of the duration
  // above.
  winlib::writeln_at(winlib::kFromColumn, t::kLabelEndColumn,
                     "   " + durationText(examTimers.averageTime).substr(3, 5) + t::kAverageUnit);
}

}  // namespace

void showStatistics() {
  // Remembered because drawing, the offer and printing all change the current window.
  const winlib::WindowId before = winlib::current_window();
  winlib::select_window(control::statsWindow);
  winlib::clear_window();
  writeScreen();

  winlib::WindowId offer = -1;
  winlib::new_window(80, 1, 1, 25, 0, 0, 0, 7, winlib::kModeNormal, offer);
  console::setCursorShape(console::cursorHidden);
  winlib::write_at(winlib::kCentred, 0, t::kPrintOffer);
  if (console::readKey() == console::kKeyF10) {
    // The message line shares row 25 with the offer: the offer goes first so
    // that the printer message is seen.
    winlib::select_window(control::statsWindow);
    winlib::hide_window(offer);
    console::showMessage(t::kPrinterReady);
    console::readKey();
    console::clearMessage();
    winlib::select_window(control::statsWindow);
    printStatistics();
  }
  winlib::select_window(offer);
  winlib::fill_window(control::statsWindow, ' ');
  // The earlier window becomes current before the offer is discarded, so the window being removed
  // is not the current one.
  winlib::select_window(before);
  winlib::discard_window(offer);
}

void printStatistics() {
  saveStatus();
  // print_window takes no argument and works on the current window, so the selection comes after
  // saveStatus and holds whatever that call leaves current.
  winlib::select_window(control::statsWindow);
  winlib::print_window();
  pc::printerEndJob();
}

}  // namespace records
