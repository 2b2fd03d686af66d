// examora-make: builds the program disk's data files from readable sources.
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"

namespace {

struct Subcommand {
  const char* name;
  int (*run)(const authoring::Args&);
  const char* summary;
};

const Subcommand kSubcommands[] = {
    {"windows", authoring::windowsCommand, "compile window sources into a window library"},
    {"menu", authoring::menuCommand, "compile a menu source into NAME.str and NAME.txt"},
    {"set", authoring::setCommand, "compile a question set source"},
    {"catalogue", authoring::catalogueCommand, "write HEADER from catalogue entries"},
    {"dump", authoring::dumpCommand, "print a data file readably"},
    {"verify", authoring::verifyCommand, "check a whole program disk"},
    {"upgrade", authoring::upgradeCommand, "carry a status file over to a newer delivery"},
};

void usage(FILE* out) {
  std::fprintf(out, "usage: examora-make COMMAND [ARGS...]\n\ncommands:\n");
  for (const auto& sub : kSubcommands) std::fprintf(out, "  %-10s %s\n", sub.name, sub.summary);
  std::fprintf(out, "\n'examora-make COMMAND --help' describes a command.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    usage(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    usage(stdout);
    return 0;
  }
  for (const auto& sub : kSubcommands) {
    if (std::strcmp(argv[1], sub.name) == 0) {
      authoring::Args args(argv + 2, argv + argc);
      return sub.run(args);
    }
  }
  std::fprintf(stderr, "examora-make: unknown command '%s'\n", argv[1]);
  usage(stderr);
  return 2;
}
