// The area set derived from the section's local selection, the module and
// area choosers over the pick list, and the step over included questions.
#include "ordering/inclusion.h"

#include <algorithm>
#include <span>

#include "console/dialogue.h"
#include "control/content_tables.h"
#include "control/run_state.h"
#include "menus/pick_list.h"
#include "winlib/text_output.h"
#include "winlib/window_stack.h"

namespace ordering {
namespace {

// Where the choosers put their list and what they tell the user meanwhile.
constexpr int kChooserCentreColumn = 40;
constexpr int kChooserTopRow = 1;
constexpr const char* kChooserPrompt =
    "Press ... @F15+@F07 to Include    @F15-@F07 to Exclude   @F15space@F07 to Toggle   "
    "@F15@017@196@217@F07 when done";

void runChooser(std::span<const char* const> names, formats::BitSet& selection, int count) {
  menus::PickListState state;
  menus::setupPickList(state, names, selection, count, kChooserCentreColumn, kChooserTopRow,
                       menus::kPickCentred, 1);
  menus::runPickList(state, names, selection, kChooserPrompt);
}

}  // namespace

void deriveAreaIncluded() {
  control::areaIncluded = {};
  const int s = control::sectionIndex;
  if (s < 0 || s >= control::kSectionCount) return;
  for (int i = 1; i <= control::sectionAreaCount(s); ++i) {
    if (control::sectionAreaIncluded[s].has(i))
      control::areaIncluded.add(i + control::kSections[s].areaOffset);
  }
}

void chooseModules() {
  control::fillModuleNameList();
  // Entry k of the list is module k; the pick list wants item 1 first.
  std::span<const char* const> names(control::moduleNameList + 1, control::kModuleCount);
  runChooser(names, control::moduleIncluded, control::kModuleCount);
}

void chooseAreas() {
  winlib::select_window(console::messageWindow);
  winlib::clear_window();
  const int s = control::sectionIndex;
  if (s >= 0 && s < control::kSectionCount) {
    const int count = control::sectionAreaCount(s);
    std::span<const char* const> names(control::areaNameList[s] + 1, count);
    runChooser(names, control::sectionAreaIncluded[s], count);
  }
  deriveAreaIncluded();
}

int stepIncluded(int16_t n) {
  const int count = std::min<int>(control::questionCount, control::kMaxQuestions);
  int result = control::currentIndex;
  if (n == 0) return result;
  const int d = n > 0 ? 1 : -1;
  int remaining = n;
  for (int p = control::currentIndex + d; p >= 1 && p <= count && remaining != 0; p += d) {
    if (control::isIncluded(control::question(p))) {
      remaining -= d;
      result = p;
    }
  }
  return result;
}

}  // namespace ordering
