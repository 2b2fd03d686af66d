// Writing the status record to the program disk.
//
// The record goes to a temporary file next to the status file, which is
// flushed, closed and then renamed over the old one, and the directory is
// flushed; an interrupted or failed save leaves the previous status whole.
#include "records/status_save.h"

#include <string>

#include "console/dialogue.h"
#include "console/tones_display.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "platform/dos_files.h"
#include "winlib/winlib.h"

namespace records {
namespace {

constexpr int kMaxAttempts = 4;
constexpr const char* kTemporaryExtension = ".$ST";

// The two failures are kept apart so that saveStatus can sound a different tone for each. A failed
// rename counts as kCloseFailed.
enum class WriteResult { kSaved, kWriteFailed, kCloseFailed };

// One attempt: the whole record into the temporary file, then the rename.
WriteResult writeRecordOnce(const std::array<uint8_t, formats::kStatusFileSize>& record,
                            const std::string& name, const std::string& temporary) {
  pc::dos::RecordFile file;
  // The record length given here is the whole status size, so the count of 1 in the write covers
  // the complete record. Each later step runs only while rc is still kOk, so rc keeps the first
  // failure.
  int rc = file.create(temporary, formats::kStatusFileSize);
  if (rc == pc::dos::kOk) rc = file.write(record.data(), 1);
  // The data must reach the disk before the rename gives it the status name; otherwise an
  // interruption could leave that name on an incomplete file.
  if (rc == pc::dos::kOk) rc = file.flush();
  if (rc != pc::dos::kOk) {
    file.close();
    pc::dos::eraseFile(temporary);
    return WriteResult::kWriteFailed;
  }
  rc = file.close();
  if (rc == pc::dos::kOk) rc = pc::dos::renameFile(temporary, name);
  if (rc == pc::dos::kOk) rc = pc::dos::flushDirectoryOf(name);
  if (rc != pc::dos::kOk) {
    pc::dos::eraseFile(temporary);
    return WriteResult::kCloseFailed;
  }
  return WriteResult::kSaved;
}

std::string statusName() { return control::sectionCode + ".SST"; }
std::string temporaryName() { return control::sectionCode + kTemporaryExtension; }

}  // namespace

// The counterpart of takeStatusRecord: a field added to one must be added to the other, or it is
// lost between a save and a load.
void buildStatusRecord(std::array<uint8_t, formats::kStatusFileSize>& record) {
  formats::StatusFile status;
  status.questions = control::questionTable;
  status.examMode = control::examMode;
  status.examDuration = control::examDuration;
  status.shuffled = control::shuffled;
  status.aicpaView = control::aicpaView;
  status.moduleIncluded = control::moduleIncluded;
  status.sectionAreaIncluded = control::sectionAreaIncluded;
  formats::encodeStatus(status, record);
}

// Values are copied into the run state as they are, with no range check here, so the caller must
// pass a status it has accepted.
void takeStatusRecord(const formats::StatusFile& status) {
  control::questionTable = status.questions;
  control::examMode = status.examMode;
  control::examDuration = status.examDuration;
  control::shuffled = status.shuffled;
  control::aicpaView = status.aicpaView;
  control::moduleIncluded = status.moduleIncluded;
  control::sectionAreaIncluded = status.sectionAreaIncluded;
}

void saveStatus() {
  const std::string name = statusName();
  winlib::select_window(control::diskPromptWindow);
  console::showMessage("Insert your PROGRAM disk!!  Press any Key (Esc to abort status save!)");
  // The disk is tested before a key is read, so no key is needed when HEADER is already there. A
  // key other than Esc only repeats the test.
  for (;;) {
    winlib::set_cursor(2, 21);
    if (console::fileExists("HEADER")) break;
    if (console::readKey() == console::kKeyEsc) return;
  }
  console::clearMessage();
  // clear_window takes no window argument, so the prompt is cleared while it is still current, and
  // the message window is selected before the prompt is hidden.
  winlib::clear_window();
  winlib::select_window(console::messageWindow);
  winlib::hide_window(control::diskPromptWindow);

  std::array<uint8_t, formats::kStatusFileSize> record;
  // Built once, before the loop, so that each attempt writes the same bytes.
  buildStatusRecord(record);
  // A break below leaves only the switch and leads to the next attempt; success returns at once.
  // After the fourth failure the function ends with no sign to the caller but the tones.
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    switch (writeRecordOnce(record, name, temporaryName())) {
      case WriteResult::kSaved:
        return;
      case WriteResult::kWriteFailed:
        console::playTone(console::kToneWriteFailed);
        break;
      case WriteResult::kCloseFailed:
        console::playTone(console::kToneCloseFailed);
        break;
    }
  }
}

bool saveStatusQuietly() {
  // Without a section code the file name would be just ".SST", so nothing is written then.
  if (control::sectionCode.empty() || !console::fileExists("HEADER")) return false;
  std::array<uint8_t, formats::kStatusFileSize> record;
  buildStatusRecord(record);
  return writeRecordOnce(record, statusName(), temporaryName()) == WriteResult::kSaved;
}

void removeLeftoverStatusFiles() {
  for (const char* code : {"AUD", "BLW", "THY", "PRC"}) {
    const std::string temporary = std::string(code) + kTemporaryExtension;
    if (console::fileExists(temporary)) pc::dos::eraseFile(temporary);
  }
}

}  // namespace records
