// CPA Examora: a review and drill program for the CPA examination.
#include <cstdio>
#include <string>

#include "control/program.h"
#include "platform/backend.h"
#include "platform/program_lock.h"

int main() {
  if (!pc::backendAvailable()) {
    std::fprintf(stderr, "examora: no terminal to run on: start it from a terminal\n");
    return 1;
  }
  std::string why;
  if (!pc::lockProgramDirectory(why)) {
    std::fprintf(stderr, "examora: %s\n", why.c_str());
    return 1;
  }
  return control::runProgram();
}
