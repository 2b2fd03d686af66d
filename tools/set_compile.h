// Compiling a question set: from its source to the bytes of its four files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "set_encoder.h"
#include "set_source.h"

namespace authoring {

// The files of one set, by name, and what went into them.
struct CompiledSet {
  SetSource source;
  EncodedSet encoded;
  std::vector<int> textRecords;  // per question
  std::string statusName, questionName, dictionaryName, catalogueName;
  std::vector<uint8_t> status, questions, dictionary, catalogue;
};

// Compiles a source held in memory. Fails with "file:line: message" (or a
// plain message for a limit of the files) and produces nothing usable.
bool compileSet(std::string_view text, const std::string& fileName, const SetOptions& options,
                CompiledSet& out, std::string& error);

}  // namespace authoring
