// Files and source text for the authoring commands.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace authoring {

// Reads a whole file. False with "PATH: reason" in error when it cannot.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Writes every file or none: each goes to a temporary file beside it first,
// and all are renamed into place only when all were written.
bool writeFilesTogether(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files,
                        std::string& error);

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string> splitLines(std::string_view text);

// A decimal integer of the whole string (an optional '-' and digits only).
bool parseInt(std::string_view text, long& value);

// The text without blanks and tabs at both ends.
std::string_view trim(std::string_view text);

// True when args hold --help or -h; then usage is printed on standard output.
bool wantsHelp(const std::vector<std::string>& args, const char* usage);

// The file name part of a path.
std::string baseName(const std::string& path);

}  // namespace authoring
