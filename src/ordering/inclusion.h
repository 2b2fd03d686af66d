// Include and exclude: the derived AICPA area set, the two choosers through
// which the user edits the selections, and navigation over the included
// questions. The include test itself is control::isIncluded (run_state.h).
#pragma once
#include <cstdint>

namespace ordering {

// areaIncluded := the global area numbers of the local numbers in
// sectionAreaIncluded[sectionIndex]. Members outside the section's local
// range are ignored; for a sectionIndex outside 0..3 the set stays empty.
void deriveAreaIncluded();

// The pick list over the names of modules 1..44 and moduleIncluded, which it
// edits in place (Esc inside the list undoes, Enter ends it).
void chooseModules();

// The pick list over the areas of the loaded set's section and its
// sectionAreaIncluded set, then deriveAreaIncluded. For a sectionIndex
// outside 0..3 only the message line is cleared and the set derived.
void chooseAreas();

// The table position reached by going over |n| included questions from
// currentIndex in the direction of n: when fewer exist, the last included one
// found; currentIndex itself for n = 0 or when none is found (which need not
// be included, and may be 0).
int stepIncluded(int16_t n);

}  // namespace ordering
