// One program at a time on a program directory.
#pragma once
#include <string>

namespace pc {

// Takes the program directory's lock (the current directory). Returns false
// with a message in why when another program holds it. A directory where no
// lock file can be made (read-only) is not locked: nothing can be saved there.
bool lockProgramDirectory(std::string& why);

}  // namespace pc
