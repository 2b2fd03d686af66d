// Started without a terminal, the program says so and ends at once, leaving
// the directory untouched.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(NoTerminal, EndsWithStatusOneAndAMessageBeforeAnythingElse) {
  // mkdtemp replaces the X's in this array, so it must be writable, and dir can be taken from it
  // only after the call.
  char pattern[] = "/tmp/examora-noterm-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  // setsid leaves the program without a controlling terminal.
  const std::string command = "cd '" + dir.string() + "' && setsid '" + EXAMORA_BIN +
                              "' </dev/null >stdout.txt 2>stderr.txt";
  // The result is a wait status, not an exit code: WIFEXITED has to hold before WEXITSTATUS means
  // anything.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream err(dir / "stderr.txt");
  std::stringstream read;
  read << err.rdbuf();
  const std::string text = read.str();
  EXPECT_NE(text.find("examora: no terminal"), std::string::npos) << text;
  // Counts line ends, so a message without its closing newline gives 0 and fails just as a second
  // line does.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line: " << text;
  EXPECT_EQ(fs::file_size(dir / "stdout.txt"), 0u);
  int entries = 0;
  // The shell makes these two files itself, since its redirections take effect after the cd; any
  // other entry, dot files included, counts.
  for (const auto& e : fs::directory_iterator(dir)) entries += e.path().filename() != "stdout.txt" &&
                                                             e.path().filename() != "stderr.txt";
  EXPECT_EQ(entries, 0) << "no lock file or anything else made";
  fs::remove_all(dir);
}

}  // namespace
