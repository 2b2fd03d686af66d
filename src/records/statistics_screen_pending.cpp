// TEMPORARY stand-in until the statistics screen is built: a weak definition
// that the real one replaces at link time.
#include "records/statistics.h"

namespace records {

__attribute__((weak)) void showStatistics() {}

}  // namespace records
