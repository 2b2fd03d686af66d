// Writing the loaded set's status back to the program disk, and clearing the
// results of the included questions.
#pragma once
#include <array>
#include <cstdint>

#include "formats/status_file.h"

namespace records {

// Waits for the program disk (the one whose current directory holds HEADER;
// Esc gives the save up, writing nothing), then writes the status record as
// sectionCode + ".SST" in the current directory: up to four attempts, tone
// 2500 for a failed create or write, 3001 for a failed close or replace. The
// record goes to a new file that replaces the old one only once it is whole
// on the disk, so a failed save leaves the previous status intact. Returns
// with the message window current.
void saveStatus();

// As saveStatus, without the program-disk prompt and without tones: used when
// the program is ending on a break and must not wait. Writes only when
// HEADER is in the current directory. True when the status was written.
bool saveStatusQuietly();

// Clears answers, results, times and marks of the included questions; in
// EXAM mode it refuses with a message, tone 501 and a pause of one second.
void clearResults();

// The status record of the question table and the run state, and back. The
// records behind questionCount and the reserved bytes go along unchanged.
void buildStatusRecord(std::array<uint8_t, formats::kStatusFileSize>& record);
void takeStatusRecord(const formats::StatusFile& status);

// A leftover temporary file of an interrupted save is removed (at start-up).
void removeLeftoverStatusFiles();

}  // namespace records
