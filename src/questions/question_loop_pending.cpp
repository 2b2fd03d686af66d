// TEMPORARY stand-ins until the question screen is built: weak definitions
// that the real ones replace at link time.
#include "questions/question_loop.h"

namespace questions {

__attribute__((weak)) void runQuestionLoop() {}
__attribute__((weak)) bool switchExamMode() { return false; }
__attribute__((weak)) void showExamIndicator(int) {}
__attribute__((weak)) void discardRationaleWindow() {}
__attribute__((weak)) void closeQuestionFile() {}

}  // namespace questions
