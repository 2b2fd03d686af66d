// examora-make verify: checks a whole program disk.
#include <cstdio>

#include "commands.h"
#include "disk_check.h"
#include "tool_io.h"

namespace authoring {

namespace {

// Runs checkDisk on the one directory named on the command line and turns its report into text and
// an exit code. Problems go to stderr and notes to stdout. The summary line joins the problems on
// stderr, or goes to stdout when there are none.
const char kUsage[] =
    "usage: examora-make verify DISKDIR\n"
    "Checks a program disk: every window the program takes by name exists in its\n"
    "library and is large enough for what is written into it, the menus fit the\n"
    "program's buffers and windows, HEADER agrees with the set files, and every\n"
    "question of every set decodes within the limits. Prints each problem and\n"
    "exits 1 when there is any.\n";

}  // namespace

// Returns 0 for help or a disk without problems, 1 when problems were found and 2 for a wrong
// argument count. Notes do not affect the result.
int verifyCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  if (args.size() != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  DiskReport report = checkDisk(args[0]);
  for (const std::string& p : report.problems) std::fprintf(stderr, "%s\n", p.c_str());
  for (const std::string& n : report.notes) std::fprintf(stdout, "note: %s\n", n.c_str());
  std::fprintf(report.problems.empty() ? stdout : stderr,
               "%s: %d windows, %d menus, %d sets checked; %zu problem%s\n", args[0].c_str(), report.windows,
               report.menus, report.sets, report.problems.size(), report.problems.size() == 1 ? "" : "s");
  return report.problems.empty() ? 0 : 1;
}

}  // namespace authoring
