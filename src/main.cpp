// CPA Examora: a review and drill program for the CPA examination.
#include "control/program.h"

int main() { return control::runProgram(); }
