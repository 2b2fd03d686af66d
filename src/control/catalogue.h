// The question set catalogue HEADER and loading the chosen set.
#pragma once
#include <array>
#include <string_view>

#include "formats/catalogue.h"

namespace control {

// Positions 1..setCount hold the sets read from HEADER; [0] is unused.
extern std::array<formats::CatalogueEntry, formats::kMaxCatalogueEntries + 1> catalogue;
extern int setCount;  // 0..4

// Reads the first four records of HEADER in the current directory. Without
// HEADER the program ends with "No HEADER File on this diskette/directory";
// a read error is a run-time failure.
void readCatalogue();

// Creates (first time) or refills the set list window, centred, as wide as
// the longest title + 10 but at least 25; clears setListStale.
void drawSetList();

// Shows the set list, lets the user choose a set by its digit (no prompt for
// a single set) and loads it: the dictionary into dictionaryBuffer and the
// status file into the table and run state, asking for the disk while a
// file is not found. Esc at a prompt, a bad catalogue entry and read failures
// end the program inside the call, so it returns true.
bool chooseAndLoadSet();

// Releases the dictionary buffer of the set.
void freeDictionary();

// True for a plain DOS base name: 1 to 8 of DOS's file-name characters, no
// drive, directory or extension.
bool isPlainDosBaseName(std::string_view name);

}  // namespace control
