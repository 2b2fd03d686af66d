// Opening, reading and closing the question file, and the decoder over it.
#include "questions/question_file.h"

#include <string>

#include "console/dialogue.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "formats/question_file.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"
#include "questions/question_texts.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

constexpr const char* kPlace = "question file";

pc::dos::RecordFile questionFile;
bool isOpen = false;

// The open question file as the decoder's record source: one 16-byte record
// per read, from where the file was positioned.
class QuestionFileSource : public formats::RecordSource {
 public:
  formats::RecordRead readNextRecord(formats::CodeRecord& record) override {
    uint8_t bytes[formats::kQuestionFileRecordSize];
    int done = 0;
    const int rc = questionFile.read(bytes, 1, &done);
    if (rc != pc::dos::kOk) pc::runError(rc, kPlace);
    if (done == 0) return formats::RecordRead::endOfFile;
    record = formats::decodeCodeRecord(bytes);
    return formats::RecordRead::ok;
  }
};

QuestionFileSource source;
// Stands in for the file when a question starts outside it.
formats::MemoryRecordSource noRecords(nullptr, 0, 0);
formats::QuestionDecoder decoder;

}  // namespace

void openQuestionFile() {
  if (isOpen) return;
  const winlib::WindowId before = winlib::current_window();
  std::string name = control::startDirectory.substr(0, 2) + control::sectionCode + ".QS";
  winlib::select_window(control::diskPromptWindow);
  for (;;) {
    winlib::set_cursor(2, 21);
    if (console::locateOnDrives(name)) break;
    console::showMessage(texts::kInsertDiskBefore + control::setTitle + texts::kInsertDiskAfter);
    if (console::readKey() == console::kKeyEsc) console::abortProgram();
  }
  console::clearMessage();
  winlib::clear_window();
  winlib::select_window(before);
  winlib::hide_window(control::diskPromptWindow);

  const int rc = questionFile.openRead(name, formats::kQuestionFileRecordSize);
  if (rc != pc::dos::kOk) pc::runError(rc, kPlace);
  isOpen = true;
}

void closeQuestionFile() {
  if (!isOpen) return;
  isOpen = false;
  const int rc = questionFile.close();
  if (rc != pc::dos::kOk) pc::runError(rc, kPlace);
}

bool questionFileOpen() { return isOpen; }

formats::DecodeError startQuestionText(int textRecord) {
  // The dictionary buffer belongs to the loaded set and is replaced with it.
  decoder.setDictionary(control::dictionaryBuffer.data(), control::dictionaryBuffer.size(),
                        control::dictEntryCount);
  if (!isOpen) return formats::DecodeError::notStarted;
  if (textRecord < 0 || textRecord >= questionFile.size()) {
    // Nothing to read there: the decoder reports the missing text.
    return decoder.startQuestionText(noRecords);
  }
  const int rc = questionFile.seek(textRecord);
  if (rc != pc::dos::kOk) pc::runError(rc, kPlace);
  return decoder.startQuestionText(source);
}

formats::DecodeError nextQuestionLine(std::string& line, bool& endedAtMarker) {
  return decoder.nextQuestionLine(line, endedAtMarker);
}

formats::DecodeError readRationaleBlock() { return decoder.readRationaleBlock(); }

const formats::QuestionDecoder& decodedQuestion() { return decoder; }

}  // namespace questions
