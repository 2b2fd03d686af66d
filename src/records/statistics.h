// Statistics of the loaded set: questions taken in EXAM mode, correct
// answers and percentages by module, the exam's duration and average time.
#pragma once

namespace records {

// Recomputes every result field from the question table and the run state.
void computeStatistics();

// Shows the statistics screen, offers printing it, waits for one key and
// takes the screen away; the window current before is current again.
void showStatistics();

}  // namespace records
