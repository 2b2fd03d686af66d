// libFuzzer target: see fuzz::upgradeBody.
#include <cstddef>
#include <cstdint>

#include "fuzz_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::upgradeBody(data, size);
}
