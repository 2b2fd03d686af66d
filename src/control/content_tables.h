// The examination content tables: the four sections with their area ranges,
// the 44 textbook modules and the content outline of 787 rows in 182 areas.
// All of it is constant data built into the program.
#pragma once
#include <cstdint>
#include <string_view>

namespace control {

inline constexpr int kModuleCount = 44, kAreaCount = 182, kOutlineRows = 787, kSectionCount = 4;
inline constexpr int kModuleCodeLength = 4;    // module codes are padded with blanks to 4
inline constexpr int kOutlineCodeLength = 10;  // outline codes are padded with blanks to 10
inline constexpr int kMaxModuleName = 45;
inline constexpr int kMaxOutlineDescription = 40;
inline constexpr int kMaxLocalAreas = 76;      // the most areas of one section (THY, PRC)

// One examination section: its code, its global areas firstArea..lastArea,
// the offset with global = local + areaOffset, and its outline rows.
struct SectionInfo {
  const char* code;
  int firstArea;
  int lastArea;
  int areaOffset;
  int firstRow;
  int lastRow;
};

// Index 0 AUD, 1 BLW, 2 THY, 3 PRC.
extern const SectionInfo kSections[kSectionCount];

// Indexed by module number 1..44; entry 0 is "". Codes are exactly 4 characters.
extern const char* const moduleCode[kModuleCount + 1];
extern const char* const moduleName[kModuleCount + 1];

// One row of the outline: code padded to 10 characters, description of at most 40.
struct OutlineRow {
  const char* code;
  const char* description;
};

// Rows 0..786; row 0 is the placeholder that area 0 leads to.
extern const OutlineRow outline[kOutlineRows];

// Entry k (1..182) is the heading row of area k; entry 0 is 0.
extern const int16_t areaFirstRow[kAreaCount + 1];

// "AUD" 0, "BLW" 1, "THY" 2, "PRC" 3 (whole string, case as written); -1 when unknown.
int sectionIndexOf(std::string_view code);

// Number of local areas of section s (13, 17, 76, 76); 0 for s outside 0..3.
int sectionAreaCount(int s);

// The last outline row of area k (the row before the next area's heading;
// 786 for area 182). For k outside 1..182 it is 0.
int areaLastRow(int k);

// Checked lookups for numbers taken from a status file. A module outside
// 1..44 gives "" (entry 0); an area outside 1..182 gives the placeholder row 0.
const char* moduleCodeOf(int m);
const char* moduleNameOf(int m);
const OutlineRow& areaHeading(int k);   // heading row of area k
const char* areaCode(int k);            // code of the heading row, 10 characters
const char* areaTitle(int k);           // description of the heading row

// The row of sub-topic `subtopic` of area k: areaFirstRow[k] + subtopic;
// subtopic 0 is the heading itself. A sub-topic the area does not have, or an
// area outside 1..182, gives the placeholder row 0.
const OutlineRow& subtopicRow(int k, int subtopic);
const char* subtopicTitle(int k, int subtopic);

// Name lists for the include/exclude pick lists. areaNameList[s][i] is the title
// of local area i (1..sectionAreaCount(s)) of section s; [s][0] and entries past
// the count are "". moduleNameList[m] is the name of module m (1..44).
extern const char* areaNameList[kSectionCount][kMaxLocalAreas + 1];
extern const char* moduleNameList[kModuleCount + 1];

// Fills the four area-name lists (at start-up).
void fillAreaNameLists();
// Fills the module-name list (each time the module list is opened).
void fillModuleNameList();

}  // namespace control
