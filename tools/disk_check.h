// The checks of a whole program disk behind examora-make verify.
#pragma once
#include <string>
#include <vector>

namespace authoring {

struct DiskReport {
  std::vector<std::string> problems;  // "path: message", one per problem
  std::vector<std::string> notes;     // things the program copes with but that look unintended
  int windows = 0;
  int menus = 0;
  int sets = 0;
};

// Checks the program disk in dir (see the verify command's usage).
DiskReport checkDisk(const std::string& dir);

// The HEADER and set part of checkDisk. Gives the most lines a question part
// of any set has (0 when none decoded), which the question window must hold.
void checkSets(const std::string& dir, DiskReport& report, int& maxQuestionLines);

}  // namespace authoring
