// The references window: where the current question belongs in the study
// material, by module or by content outline area and sub-topic.
#include <cstdio>
#include <string>

#include "control/content_tables.h"
#include "control/run_state.h"
#include "control/screen_windows.h"
#include "questions/question_screen.h"
#include "questions/question_texts.h"
#include "winlib/winlib.h"

namespace questions {
namespace {

// Closes the area title's quotation and runs dots towards the sub-topic.
std::string areaLeader() {
  std::string leader = "\"";
  for (int i = 0; i < 25; ++i) leader += " .";
  return leader + " ";
}

void writeModuleReference(const control::QuestionRecord& q) {
  winlib::writeln_at(winlib::kCentred, 0, texts::kModuleReferenceTitle);
  char number[8];
  std::snprintf(number, sizeof number, "%3d", q.module);
  winlib::write_at(winlib::kCentred, 0,
                   std::string("MODULE:") + number + " . . . \"" + control::moduleNameOf(q.module) + "\"");
}

void writeAicpaReference(const control::QuestionRecord& q) {
  winlib::writeln_at(winlib::kCentred, 0, texts::kAicpaReferenceTitle);
  winlib::write_at(winlib::kFromColumn, 1, "\"" + std::string(control::areaTitle(q.area)) + areaLeader());
  if (q.subtopic > 0) {
    winlib::write_at(winlib::kEndingAt, texts::kSubtopicEndColumn,
                     "\"" + std::string(control::subtopicTitle(q.area, q.subtopic)) + "\"");
  }
}

}  // namespace

void showReferences() {
  winlib::select_window(control::refsWindow);
  winlib::clear_window();
  winlib::win_goto(1, 1);
  const control::QuestionRecord& q = control::question(control::currentIndex);
  if (control::aicpaView == 0) {
    writeModuleReference(q);
  } else {
    writeAicpaReference(q);
  }
}

}  // namespace questions
