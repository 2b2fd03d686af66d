// Disk checks: window libraries and menus.
#include "disk_check.h"

#include <algorithm>
#include <map>

#include "disk_files.h"
#include "formats/markup.h"
#include "formats/menu_file.h"
#include "menu_source.h"
#include "tool_io.h"
#include "window_requirements.h"

namespace authoring {

namespace {

using formats::NamedWindow;
using formats::WindowImage;

// Checks a program disk by loading its two window libraries, holding their windows against the
// requirement table and the menu texts, and collecting what it finds in one DiskReport. Findings
// are recorded and the work goes on where it can, so one run reports many problems. A library that
// cannot be loaded is reported once, and its loaded flag then keeps later checks away from its
// windows. The libraries come first in checkDisk because menu widths and question lengths are
// measured against windows of the program library.
struct Library {
  std::string path;  // of the .win file, for messages
  std::vector<NamedWindow> windows;
  bool loaded = false;
};

std::string size(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

// The wanted name is turned into a key, but stored names are compared as they stand, so they must
// already be in key form. The first match wins. The result points into lib.windows and lasts only
// while that vector is left unchanged.
const WindowImage* findWindow(const Library& lib, const std::string& name) {
  std::string key = formats::windowNameKey(name);
  for (const NamedWindow& w : lib.windows)
    if (w.name == key) return &w.image;
  return nullptr;
}

Library loadLibrary(const std::string& dir, const std::string& base, DiskReport& report) {
  Library lib;
  std::string win = findOnDisk(dir, base + ".win"), wlb = findOnDisk(dir, base + ".wlb");
  lib.path = win.empty() ? dir + "/" + base + ".win" : win;
  // One message covers the pair: when both files are missing, only the .win file is named.
  if (win.empty() || wlb.empty()) {
    report.problems.push_back(dir + ": window library " + base + " missing (" + base +
                              (win.empty() ? ".win" : ".wlb") + ")");
    return lib;
  }
  std::string error;
  if (!readLibraryFiles(win, wlb, lib.windows, error)) {
    report.problems.push_back(error);
    return lib;
  }
  lib.loaded = true;
  report.windows += int(lib.windows.size());
  for (const NamedWindow& w : lib.windows) {
    const WindowImage& i = w.image;
    // Positions count from 1, so the last column is left + width - 1. A window 42 wide at column
    // 39 ends at 80 and fits; at column 40 it runs off.
    if (i.left < 1 || i.top < 1 || i.left + i.width - 1 > 80 || i.top + i.height - 1 > 25)
      report.problems.push_back(lib.path + ": window \"" + w.name + "\" (" + size(i.width, i.height) +
                                " at " + std::to_string(i.left) + "," + std::to_string(i.top) +
                                ") runs off the screen");
    if (i.borderStyle() > 5)
      report.problems.push_back(lib.path + ": window \"" + w.name + "\" has border style " +
                                std::to_string(i.borderStyle()) + " (0-5)");
    // Style 0 has no frame. A frame takes one cell on each side, so anything under 3 x 3 would
    // have no interior cell.
    if (i.borderStyle() && (i.width < 3 || i.height < 3))
      report.problems.push_back(lib.path + ": framed window \"" + w.name + "\" smaller than 3 x 3");
  }
  return lib;
}

// Only a missing window ends these checks early. The others are independent of each other, so one
// window can add several problems.
void checkRequirement(const Library& lib, const WindowRequirement& need, DiskReport& report) {
  const WindowImage* w = findWindow(lib, need.name);
  std::string what = lib.path + ": window \"" + need.name + "\"";
  if (!w) {
    report.problems.push_back(what + " missing (" + need.use + ")");
    return;
  }
  int iw = w->interiorWidth(), ih = w->interiorHeight();
  if (iw < need.columns || ih < need.rows)
    report.problems.push_back(what + " has an interior of " + size(iw, ih) + ", needs " +
                              size(need.columns, need.rows) + " (" + need.use + ")");
  // The footer sits in the bottom frame row between the corners, so a framed window 30 wide has 28
  // columns for it. A footer need of 0 skips the test.
  if (need.footer && w->width - (w->borderStyle() ? 2 : 0) < need.footer)
    report.problems.push_back(what + " is " + std::to_string(w->width) + " wide; its footer needs " +
                              std::to_string(need.footer) + " columns");
  if (need.savePoint1) {
    // A first entry equal to a default-built SavePoint counts as missing, just like an empty list.
    // The empty test must stay first, as it guards the index.
    if (w->savePoints.empty() || w->savePoints[0] == formats::SavePoint{})
      report.problems.push_back(what + " has no save point 1 (" + need.use + ")");
    else if (w->savePoints[0].column > iw || w->savePoints[0].row > ih)
      report.problems.push_back(what + ": save point 1 lies outside its " + size(iw, ih) + " interior");
  }
  // This window is also tested at a fixed column and at each of the indicator rows, because the
  // check at loading covers only the position stored in its image.
  if (need.name == "mode") {
    for (int row : kExamIndicatorRows)
      if (kExamIndicatorColumn + w->width - 1 > 80 || row + w->height - 1 > 25)
        report.problems.push_back(what + " (" + size(w->width, w->height) +
                                  ") runs off the screen at column " + std::to_string(kExamIndicatorColumn) +
                                  ", row " + std::to_string(row));
  }
}

// Bar and description widths of every menu level, against the windows.
void checkMenuWidths(const std::string& path, const std::vector<formats::MenuNode>& menu,
                     const WindowImage* bar, const WindowImage* explanation, DiskReport& report) {
  size_t barWidth = 0;
  for (size_t k = 0; k < menu.size(); ++k) {
    // Five columns go between neighbouring labels and none after the last: labels 4, 6 and 5 wide
    // make 15 + 10 = 25.
    barWidth += formats::markupWidth(menu[k].label) + (k + 1 < menu.size() ? 5 : 0);
    size_t d = formats::markupWidth(menu[k].description);
    if (explanation && d > size_t(explanation->interiorWidth()))
      report.problems.push_back(path + ": description of \"" + menu[k].label + "\" is " + std::to_string(d) +
                                " wide; window \"explanation\" holds " +
                                std::to_string(explanation->interiorWidth()));
    // Each submenu is a bar of its own, so the call sums its width afresh. For an item without
    // children the sum stays 0, which cannot exceed the limit below, so menu[0] is not touched on
    // an empty list.
    checkMenuWidths(path, menu[k].children, bar, explanation, report);
  }
  if (bar && barWidth > size_t(bar->interiorWidth()))
    report.problems.push_back(path + ": the bar starting \"" + menu[0].label + "\" is " +
                              std::to_string(barWidth) + " wide; window \"menu\" holds " +
                              std::to_string(bar->interiorWidth()));
}

void checkMenu(const std::string& dir, const formats::MenuLimits& limits, const Library& cpa,
               DiskReport& report) {
  std::string name = limits.name;
  std::string str = findOnDisk(dir, name + ".str"), txt = findOnDisk(dir, name + ".txt");
  if (str.empty() || txt.empty()) {
    report.problems.push_back(dir + ": menu " + name + " missing (" + name + (str.empty() ? ".str" : ".txt") +
                              ")");
    return;
  }
  std::vector<uint8_t> items, text;
  std::string error;
  if (!readFileBytes(str, items, error) || !readFileBytes(txt, text, error)) {
    report.problems.push_back(error);
    return;
  }
  std::vector<formats::MenuNode> tree;
  if (!formats::decodeMenuFiles(items.data(), items.size(), text.data(), text.size(), limits, tree, error)) {
    report.problems.push_back(str + ": " + error);
    return;
  }
  ++report.menus;
  // An item with neither children nor a key code is a note, not a problem.
  for (const formats::MenuNode& n : tree)
    if (n.children.empty() && n.keyCode == 0)
      report.notes.push_back(str + ": item \"" + n.label + "\" returns no key");
  // Either window may be null here; checkMenuWidths then leaves out the comparison that needs it.
  if (cpa.loaded) checkMenuWidths(str, tree, findWindow(cpa, "menu"), findWindow(cpa, "explanation"), report);
}

}  // namespace

DiskReport checkDisk(const std::string& dir) {
  DiskReport report;
  Library cpa = loadLibrary(dir, kProgramLibrary, report);
  Library help = loadLibrary(dir, kHelpLibrary, report);
  for (const WindowRequirement& need : windowRequirements()) {
    // A requirement naming any library other than the program library is looked up in the help
    // library.
    const Library& lib = need.library == kProgramLibrary ? cpa : help;
    if (lib.loaded) checkRequirement(lib, need, report);
  }
  checkMenu(dir, formats::kQtMenuLimits, cpa, report);
  checkMenu(dir, formats::kQsMenuLimits, cpa, report);
  int maxLines = 0;
  checkSets(dir, report, maxLines);
  const WindowImage* question = cpa.loaded ? findWindow(cpa, "question") : nullptr;
  // The window needs two rows more than the longest part: 18 lines need an interior of 20. With no
  // question decoded maxLines is 0, and two rows are still required.
  if (question && maxLines + 2 > question->interiorHeight())
    report.problems.push_back(cpa.path + ": window \"question\" has " +
                              std::to_string(question->interiorHeight()) +
                              " interior rows; a question part of " + std::to_string(maxLines) +
                              " lines needs " + std::to_string(maxLines + 2));
  return report;
}

}  // namespace authoring
