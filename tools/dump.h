// The readable forms that examora-make dump prints.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/status_file.h"

namespace authoring {

// Prints each file readably on out; problems go to err. Returns the exit
// status: 0 when every file was read, 1 otherwise.
int dumpFiles(const std::vector<std::string>& paths, const std::string& dictPath, int dictEntries, FILE* out,
              FILE* err);

// HEADER records (any number; a part record at the end is reported).
std::string describeCatalogue(const std::vector<uint8_t>& bytes);

// A status file: its run state, then every record that holds anything (all
// 510 with all set).
std::string describeStatus(const formats::StatusFile& status, bool all);

// A bit set as ranges of its members ("1-13 20"), "none" when empty.
std::string describeBitSet(const formats::BitSet& set);

}  // namespace authoring
