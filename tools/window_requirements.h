// What the program needs of the windows it takes by name: for each, the
// interior it writes into. verify checks a disk's libraries against this.
#pragma once
#include <string>
#include <vector>

namespace authoring {

struct WindowRequirement {
  std::string library;      // "cpa" (program windows) or "dariziv" (help)
  std::string name;         // as the program asks for it (cut to 12 on lookup)
  int columns = 1;          // interior columns written into
  int rows = 1;             // interior rows written into
  bool savePoint1 = false;  // help topics: the prompt goes to save point 1
  std::string use;          // what needs the room, for the report
  int footer = 0;           // columns of the bottom line written into (frames)
};

inline constexpr const char* kProgramLibrary = "cpa";
inline constexpr const char* kHelpLibrary = "dariziv";

// Every window the program takes by name, with its needs.
std::vector<WindowRequirement> windowRequirements();

// The EXAM indicator is moved to column 32 of rows 1 and 22; the window must
// stay on the screen there.
inline constexpr int kExamIndicatorColumn = 32;
inline constexpr int kExamIndicatorRows[] = {1, 22};

}  // namespace authoring
