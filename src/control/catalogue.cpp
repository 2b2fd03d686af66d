// Reading HEADER and drawing the set list.
#include "control/catalogue.h"

#include <algorithm>
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "winlib/winlib.h"

namespace control {

// Reads the set catalogue from HEADER into numbered slots and draws those slots as the list the
// user picks from. readCatalogue fills catalogue and setCount, and drawSetList works only from
// these two, so it has to run after the read. The window handle and the stale flag it uses are
// shared state declared elsewhere. isPlainDosBaseName stands apart: it is a pure check on a name
// and touches none of this state.
std::array<formats::CatalogueEntry, formats::kMaxCatalogueEntries + 1> catalogue{};
int setCount = 0;

// Failures do not come back to the caller as a result: a HEADER that cannot be opened goes to
// abortWithMessage, and a failed read or close goes to runError with the DOS code and the file
// name.
void readCatalogue() {
  pc::dos::RecordFile file;
  if (file.openRead("HEADER", formats::kCatalogueRecordSize) != pc::dos::kOk) {
    console::abortWithMessage("No HEADER File on this diskette/directory");
  }
  // Starting again from zero lets a second call replace the list instead of appending to it. Slots
  // above the new count keep their old contents, so readers must stop at setCount.
  setCount = 0;
  // The end of the file is tested before each read, so a HEADER with no records leaves setCount at
  // 0. The second test keeps the index inside the array; records beyond the maximum are left
  // unread.
  while (!file.eof() && setCount < formats::kMaxCatalogueEntries) {
    uint8_t record[formats::kCatalogueRecordSize];
    const int rc = file.read(record, 1);
    if (rc != pc::dos::kOk) pc::runError(rc, "HEADER");
    // The count is raised before it is used as the index, so the first record goes to slot 1 and
    // slot 0 stays unused. With three records read, slots 1 to 3 are filled and setCount is 3.
    catalogue[++setCount] = formats::decodeCatalogueEntry(record);
  }
  const int rc = file.close();
  if (rc != pc::dos::kOk) pc::runError(rc, "HEADER");
}

// Works out the width from the longest title, replaces an earlier window if there is one, then
// writes one numbered line for each set. With no sets it still draws the heading in a window 25
// wide.
void drawSetList() {
  int width = 25;
  for (int i = 1; i <= setCount; ++i) {
    width = std::max(width, static_cast<int>(catalogue[i].setTitle.size()) + 10);
  }
  // The cap keeps the left column, (80 - width) / 2, from going negative on an 80-column screen. A
  // longest title of 30 characters gives width 40 and column 20; one of 75 gives 85, cut to 80,
  // and column 0.
  width = std::min(width, 80);
  // Later draws replace the window, so the list always matches the catalogue.
  if (setListWindow != -1) winlib::discard_window(setListWindow);
  // The height follows the number of sets: four sets give 4 + 6 = 10 rows.
  winlib::new_window(width, setCount + 6, (80 - width) / 2, 5, 4, 0, 15, 1, 0, setListWindow);
  console::setCursorShape(console::cursorHidden);
  winlib::write_at(winlib::kCentred, 0, "@H1Question Set List@H0");
  winlib::win_goto(1, 3);
  for (int i = 1; i <= setCount; ++i) {
    std::string line = "@H1";
    // Adding to '0' gives a proper digit only for 1 to 9, which holds because setCount stops at
    // four. A larger catalogue would need another way to form the number. The digit is also the
    // slot of the set in catalogue.
    line += static_cast<char>('0' + i);
    line += "@H0.  ";
    line += catalogue[i].setTitle;
    winlib::writeln_at(winlib::kFromColumn, 3, line);
  }
  setListStale = 0;
}

// Checks the length first and then each character against the permitted ranges and specials. Dot,
// colon, backslash, space and the wildcards are in neither, so "SET.1" and "A:SET" are both
// refused, as is any name of nine characters.
bool isPlainDosBaseName(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  static constexpr std::string_view kSpecials = "!#$%&'()-@^_`{}~";
  for (char c : name) {
    // Plain char may be signed, which would make bytes from 128 up negative and fail the u >= 128
    // test. The cast lets those extended characters through.
    const auto u = static_cast<unsigned char>(c);
    const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 128 ||
                    kSpecials.find(c) != std::string_view::npos;
    if (!ok) return false;
  }
  return true;
}

}  // namespace control
