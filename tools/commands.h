// The subcommands of examora-make. Each takes its arguments (after the
// subcommand's name), writes what it makes, reports problems on standard
// error and returns the process exit status: 0 on success.
#pragma once
#include <string>
#include <vector>

namespace authoring {

using Args = std::vector<std::string>;

int windowsCommand(const Args& args);    // window sources -> NAME.win, NAME.wlb
int menuCommand(const Args& args);       // menu source -> NAME.str, NAME.txt
int setCommand(const Args& args);        // set source -> .DIK, .QS, .SST, catalogue entry
int catalogueCommand(const Args& args);  // catalogue entries -> HEADER
int dumpCommand(const Args& args);       // any data file, readably
int verifyCommand(const Args& args);     // a whole program disk
int upgradeCommand(const Args& args);    // a user's status carried over to a newer delivery

}  // namespace authoring
