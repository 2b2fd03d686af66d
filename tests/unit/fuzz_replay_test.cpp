// The saved fuzz corpus (tests/fuzz/corpus/<target>/) replayed through the
// same bodies the fuzz targets run, so every input that once found a fault
// stays a test of the ordinary build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The bodies are compiled into the unit tests directly; the fuzz build
// compiles the same file into its targets.
#include "../fuzz/fuzz_bodies.cpp"

namespace fuzz {
// Test names and messages show a target by its name.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace {

struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void throwCheck(const std::string& what) { throw CheckFailed(what); }

std::vector<std::filesystem::path> corpusFiles(const std::string& target) {
  std::vector<std::filesystem::path> files;
  std::filesystem::path dir = std::filesystem::path(EXAMORA_SOURCE_DIR) / "tests/fuzz/corpus" / target;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplay : public testing::TestWithParam<fuzz::Target> {
 protected:
  void SetUp() override { fuzz::setCheckFailureHandler(&throwCheck); }
  void TearDown() override { fuzz::setCheckFailureHandler(nullptr); }
};

TEST_P(FuzzReplay, EverySavedInputPassesItsChecks) {
  const fuzz::Target& target = GetParam();
  std::vector<std::filesystem::path> files = corpusFiles(target.name);
  ASSERT_FALSE(files.empty()) << "no corpus for " << target.name;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      target.body(bytes.data(), bytes.size());
    } catch (const CheckFailed& failed) {
      ADD_FAILURE() << path.filename().string() << ": " << failed.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzReplay, testing::ValuesIn(fuzz::targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
