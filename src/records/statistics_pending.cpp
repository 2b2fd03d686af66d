// TEMPORARY stand-in until the statistics are built: a weak definition that
// the real one replaces at link time.
#include "records/statistics.h"

namespace records {

__attribute__((weak)) void computeStatistics() {}

}  // namespace records
