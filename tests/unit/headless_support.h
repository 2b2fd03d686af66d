// A headless machine for the unit tests, whose program ends are thrown as
// Halted instead of ending the process.
#pragma once
#include <gtest/gtest.h>

#include "platform/exit_chain.h"
#include "platform/headless.h"
#include "winlib/winlib.h"

namespace headless_test {

// Thrown instead of ending the process: a run-time failure, or code 0 with
// scriptExhausted() when the code under test read past the key script.
struct Halted {
  int code;
};
inline void throwHalt(int code) { throw Halted{code}; }

// A started headless machine with a reset screen; the window library is
// dropped and the halt interceptor removed afterwards.
class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::headless::start();
    pc::setHaltInterceptor(&throwHalt);
    winlib::reset_screen();
  }
  void TearDown() override {
    winlib::drop_library();
    pc::setHaltInterceptor(nullptr);
  }
};

}  // namespace headless_test
