// Finding and reading the files of a program disk.
#include "disk_files.h"

#include <strings.h>
#include <filesystem>

#include "tool_io.h"

namespace authoring {

// Finds files on a program disk, loads a window library from its two files and takes path strings
// apart. The exact spelling is tried first, and only then is the directory scanned without regard
// to case. When several names differ only in case, the first one the scan meets wins, in no fixed
// order. A directory that cannot be opened gives the same empty result as a missing file.
std::string findOnDisk(const std::string& dir, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exact = fs::path(dir) / name;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0)
      return entry.path().string();
  return "";
}

bool readLibraryFiles(const std::string& winPath, const std::string& wlbPath,
                      std::vector<formats::NamedWindow>& windows, std::string& error) {
  std::vector<uint8_t> win, wlb;
  if (!readFileBytes(winPath, win, error) || !readFileBytes(wlbPath, wlb, error)) return false;
  if (!formats::readWindowLibrary(win.data(), win.size(), wlb.data(), wlb.size(), windows, error)) {
    // The library reader is given bytes only, so the path is put in front here.
    error = winPath + ": " + error;
    return false;
  }
  return true;
}

std::string withoutExtension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory: "disk.1/HEADER" comes back whole, and
  // extensionOf then gives an empty string.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string extensionOf(const std::string& path) { return path.substr(withoutExtension(path).size()); }

std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace authoring
