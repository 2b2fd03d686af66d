// Finding and reading the files of a program disk for dump and verify.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/window_library.h"

namespace authoring {

// The path of name inside dir, matched without regard to case as the
// program does; empty when there is no such file.
std::string findOnDisk(const std::string& dir, const std::string& name);

// Reads and checks a library's index and images.
bool readLibraryFiles(const std::string& winPath, const std::string& wlbPath,
                      std::vector<formats::NamedWindow>& windows, std::string& error);

// The path without its extension, and the extension (with its dot).
std::string withoutExtension(const std::string& path);
std::string extensionOf(const std::string& path);

// The directory part of a path ("." when it has none).
std::string directoryOf(const std::string& path);

}  // namespace authoring
