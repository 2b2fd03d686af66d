// Lookups into the content tables by the numbers stored in question records,
// and the name lists offered by the include/exclude pick lists.
#include "control/content_tables.h"

namespace control {

// Turns the section, area, sub-topic and module numbers kept in question records into codes and
// titles from the constant content tables. A number out of range leads to entry 0 of its table, so
// a lookup always has a row to return and callers need no check of their own. Area lookups go
// through areaFirstRow to a row of the outline. The two name lists hold null pointers until their
// fill functions have run, and those must come before any use of the lists.
const char* areaNameList[kSectionCount][kMaxLocalAreas + 1] = {};
const char* moduleNameList[kModuleCount + 1] = {};

// Compares the whole code, so case and trailing blanks count. The result is an index from 0,
// unlike area and module numbers, which start at 1; -1 stands for an unknown code, and
// sectionAreaCount turns that into 0 areas.
int sectionIndexOf(std::string_view code) {
  for (int s = 0; s < kSectionCount; ++s) {
    if (code == kSections[s].code) return s;
  }
  return -1;
}

// Both ends of the range belong to the section, hence the + 1: a section from area 15 to area 30
// would have 30 - 15 + 1 = 16 areas.
int sectionAreaCount(int s) {
  if (s < 0 || s >= kSectionCount) return 0;
  return kSections[s].lastArea - kSections[s].firstArea + 1;
}

// An area ends on the row before the next area's heading. Area 1 ends at areaFirstRow[2] - 1 = 5 -
// 1 = 4. The last area has no successor, so it ends at the last outline row; reading k + 1 there
// would run past the index table. An invalid area gives 0, the placeholder row.
int areaLastRow(int k) {
  if (k < 1 || k > kAreaCount) return 0;
  return k == kAreaCount ? kOutlineRows - 1 : areaFirstRow[k + 1] - 1;
}

// Modules count from 1, and entry 0 serves as the answer for every number outside the range.
const char* moduleCodeOf(int m) { return (m >= 1 && m <= kModuleCount) ? moduleCode[m] : moduleCode[0]; }

const char* moduleNameOf(int m) { return (m >= 1 && m <= kModuleCount) ? moduleName[m] : moduleName[0]; }

// The heading is the first row of the area. An invalid number gives a reference to outline row 0,
// which is constant table data, so the reference stays valid for the whole run.
const OutlineRow& areaHeading(int k) {
  return (k >= 1 && k <= kAreaCount) ? outline[areaFirstRow[k]] : outline[0];
}

const char* areaCode(int k) { return areaHeading(k).code; }

const char* areaTitle(int k) { return areaHeading(k).description; }

// Sub-topic 0 is the area heading itself, and sub-topic n is the n-th row after it. For area 12,
// which starts at row 54, sub-topic 4 is row 58, "Adverse Opinions".
const OutlineRow& subtopicRow(int k, int subtopic) {
  if (k < 1 || k > kAreaCount || subtopic < 0) return outline[0];
  const int row = areaFirstRow[k] + subtopic;
  // Without this limit a sub-topic number too high would show a row of the following area. Area 12
  // ends at row 72, so sub-topic 19 would be row 73, the heading of area 13; it gets the
  // placeholder instead.
  return row <= areaLastRow(k) ? outline[row] : outline[0];
}

const char* subtopicTitle(int k, int subtopic) { return subtopicRow(k, subtopic).description; }

// Builds one list for each section, indexed by the area's number within that section. The entries
// point at the outline's own text, so nothing has to be freed and a repeated call gives the same
// lists.
void fillAreaNameLists() {
  for (int s = 0; s < kSectionCount; ++s) {
    const int count = sectionAreaCount(s);
    for (int i = 0; i <= kMaxLocalAreas; ++i) {
      // Adding areaOffset turns the local number into the area number used by the outline: local
      // area 1 with an offset of 30 is area 31. Slot 0 and the slots after the section's last area
      // get an empty string, so no null pointer is left in the list.
      areaNameList[s][i] = (i >= 1 && i <= count) ? areaTitle(i + kSections[s].areaOffset) : "";
    }
  }
}

// Slot 0 gets an empty string here, not moduleName[0], which is what moduleNameOf returns for an
// unknown number. The other slots share their index with the module number.
void fillModuleNameList() {
  moduleNameList[0] = "";
  for (int m = 1; m <= kModuleCount; ++m) moduleNameList[m] = moduleName[m];
}

}  // namespace control
