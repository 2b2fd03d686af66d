// The open window library and loading windows from it by name.
#pragma once
#include <string_view>

#include "winlib/library_format.h"
#include "winlib/window_table.h"

namespace winlib {

// Closes any open library, then opens base_name + ".win" (20-byte records)
// and base_name + ".wlb" (16-byte records) and reads the index header.
// False when either file cannot be opened or the header cannot be read; then
// no library is open. Nothing is shown on the screen.
bool open_library(std::string_view base_name);

// Closes both files when a library is open. A failure to close ends the
// program with the file's run-time failure.
void close_library();

bool library_open();

// Marks no library open, closing its files without acting on a failure (for
// the screen resets, which also run while the program ends).
void drop_library();

// Loads the named window (cut to 12 characters, A-Z taken as a-z) from the
// open library as a new window: off the screen, not current, at the position
// stored in its image; id receives its new id. On failure id is unchanged and
// an error is shown: 9 when 64 windows exist, 10 when no library is open, 11
// (with the name) when the name is not in the index or its image is damaged
// (sizes that disagree, an image past the end of the file, an impossible
// shape). A failure to read the index ends the program with its run-time failure.
void get_window(std::string_view name, WindowId& id);

// Searches the index tree for the name as given, reading one entry per
// level. False when it is not there; entries past the end of the index file
// count as absent.
bool find_entry(std::string_view name, int& position, IndexEntry& entry);

}  // namespace winlib
