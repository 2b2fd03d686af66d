// Temporary directories and files for the authoring tool tests.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_support.h"

namespace tools_test {

// A fresh directory, removed again when the object goes.
class TempDir {
 public:
  TempDir() {
    // The counter separates directories made within one process and the process id separates
    // processes running at the same time, so no two live fixtures share a path.
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("examora_tools_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A directory left behind by an earlier process with the same id would otherwise bring its
    // files into this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void writeText(const std::string& path, const std::string& text) {
  // Creating the parent first lets a test name a nested file such as "src/a.window" directly.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

using test_files::writeBytes;

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace tools_test
