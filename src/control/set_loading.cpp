// Choosing a set from the list and loading its dictionary and status.
#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/catalogue.h"
#include "control/content_tables.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "formats/dictionary.h"
#include "help/help.h"
#include "ordering/inclusion.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "records/exam_timing.h"
#include "records/statistics.h"
#include "records/status_save.h"
#include "winlib/winlib.h"

namespace control {
namespace {

// Range check failure: a catalogue count the table cannot hold.
constexpr int kRangeError = 201;

// Repeats until a key gives a number in 1..setCount. The help hint stands in its @S1 form for two
// seconds before the first prompt, then in plain form.
int askForSet() {
  winlib::select_window(console::messageWindow);
  winlib::write_at(winlib::kEndingAt, 80, "@S1F1 .. Help ");
  pc::delayMs(2000);
  int choice = 0;
  do {
    winlib::select_window(console::messageWindow);
    winlib::write_at(winlib::kEndingAt, 80, "F1 .. Help ");
    const console::KeyCode key = console::promptChar("Select a Question Set . . . ", '#');
    if (key == console::kKeyEsc) console::abortProgram();
    if (key == console::kKeyF1) help::showHelp("@F15Press another Question Set Number (or Esc)", 0);
    // The character '3' gives 3; a result outside the range of sets, 0 included, asks again.
    choice = key - '0';
  } while (choice < 1 || choice > setCount);
  console::clearMessage();
  return choice;
}

// The drive letter and colon of the start directory.
std::string startDrive() { return startDirectory.substr(0, 2); }

// Reads straight into dictionaryBuffer, so the caller must already have sized it to dictBlocks
// blocks.
void readDictionary(const std::string& name) {
  pc::dos::RecordFile file;
  int rc = file.openRead(name, formats::kDictBlockSize);
  // The read is tried only after a successful open, so the one check that follows covers both
  // steps.
  if (rc == pc::dos::kOk) rc = file.read(dictionaryBuffer.data(), dictBlocks);
  if (rc != pc::dos::kOk) pc::runError(rc, "dictionary");
  rc = file.close();
  if (rc != pc::dos::kOk) pc::runError(rc, "dictionary");
}

// The whole file is read as a single record and decoded into a local copy. The run state is handed
// the data only after decoding succeeds, so a damaged file cannot leave it half changed.
void readStatus(const std::string& name) {
  pc::dos::RecordFile file;
  std::vector<uint8_t> record(formats::kStatusFileSize);
  int rc = file.openRead(name, formats::kStatusFileSize);
  if (rc == pc::dos::kOk) rc = file.read(record.data(), 1);
  if (rc != pc::dos::kOk) pc::runError(rc, "status file");
  rc = file.close();
  if (rc != pc::dos::kOk) pc::runError(rc, "status file");
  formats::StatusFile status;
  std::string error;
  if (!formats::decodeStatus(record.data(), record.size(), status, error)) {
    pc::runError(pc::dos::kDiskReadError, "status file");
  }
  records::takeStatusRecord(status);
}

}  // namespace

// Returns true whenever it returns. The chosen entry is checked before the run state is changed,
// then the dictionary and the status are loaded, and last the values that depend on them are
// worked out.
bool chooseAndLoadSet() {
  winlib::select_window(setBackgroundWindow);
  if (setListStale) drawSetList();
  winlib::select_window(setListWindow);

  // With a single set there is nothing to ask. The choice serves directly as the catalogue index,
  // so entries count from 1.
  const int choice = setCount > 1 ? askForSet() : 1;
  const formats::CatalogueEntry& entry = catalogue[choice];
  const int section = sectionIndexOf(entry.sectionCode);
  if (section < 0 || !isPlainDosBaseName(entry.dictFileName)) console::abortWithMessage("Bad HEADER File!");
  // A count of 510 passes and 511 fails. The lower limit matters too, since the set loop reads
  // question(1) straight after loading.
  if (entry.questionCount < 1 || entry.questionCount > kMaxQuestions || entry.dictEntryCount < 0) {
    pc::runError(kRangeError, "HEADER");
  }
  sectionIndex = static_cast<uint8_t>(section);
  questionCount = entry.questionCount;
  sectionCode = entry.sectionCode;
  dictFileName = entry.dictFileName;
  dictEntryCount = entry.dictEntryCount;
  setTitle = entry.setTitle;

  dictBlocks = formats::dictBlocks(dictEntryCount);
  // Sized in whole blocks because the file is read that way: 100 entries take 300 bytes, which
  // need three blocks of 128. This must precede readDictionary.
  dictionaryBuffer.assign(static_cast<size_t>(dictBlocks) * formats::kDictBlockSize, 0);

  // There is no backslash after the colon, so DOS takes the name relative to that drive's current
  // directory.
  std::string dictName = startDrive() + dictFileName + ".DIK";
  showDiskPromptArea();
  // Searches again after each key press, so a disk can be changed until the file turns up; Esc
  // leaves the program.
  while (!console::locateOnDrives(dictName)) {
    console::playTone(console::kToneRefusal);
    console::showMessage("No " + dictFileName +
                         ".DIK file found! Insert disk & press any key (or Esc to exit)");
    if (console::readKey() == console::kKeyEsc) console::abortProgram();
    console::clearMessage();
    winlib::set_cursor(2, 21);
  }
  readDictionary(dictName);

  std::string statusName = startDrive() + sectionCode + ".SST";
  while (!console::locateOnDrives(statusName)) {
    console::showMessage(sectionCode + ".SST file not found! Insert disk & press any key (Esc to exit)");
    if (console::readKey() == console::kKeyEsc) console::abortProgram();
    console::clearMessage();
    winlib::set_cursor(2, 21);
  }
  winlib::select_window(console::messageWindow);
  // Hidden after the second search, as both searches use this area.
  winlib::hide_window(diskPromptWindow);
  readStatus(statusName);

  // Must follow readStatus: areaIncluded is not stored in the file, and isIncluded reads it in
  // AICPA view.
  ordering::deriveAreaIncluded();
  // examMode is part of the stored status, so a set can come back in the middle of an exam and
  // needs its clock started afresh.
  if (examMode == 1) records::restartExamClock(records::examTimers);
  records::computeStatistics();
  winlib::select_window(qtframeWindow);
  return true;
}

void freeDictionary() {
  dictionaryBuffer.clear();
  // clear alone would keep the capacity; this asks for the memory back.
  dictionaryBuffer.shrink_to_fit();
  dictBlocks = 0;
}

}  // namespace control
