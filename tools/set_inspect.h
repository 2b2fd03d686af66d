// Reading a compiled question set back: the dump and verify commands decode
// its question file through the program's own decoder.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace authoring {

// Decodes every question of the question file qsPath with the dictionary
// dikPath (dictEntryCount entries) and prints each one readably on out: the
// question's first record, its question part, then its four rationale blocks.
// Questions are found by walking the file: each one starts on the record after
// the last record the previous one used. Returns 0 when every question was
// decoded, 1 when a file cannot be read or a question cannot be decoded (the
// reason is printed on out and the dump stops there).
int dumpQuestionSet(const std::string& qsPath, const std::string& dikPath, int dictEntryCount, FILE* out);

// Checks that every question named by textRecords (the textRecord fields of
// the status file, in table order) decodes completely: codes inside the
// dictionary, chains that end, at most 22 lines per part, four blocks A to D
// each present once and nothing read past the end of the file. Also checks the dictionary file's length
// against dictEntryCount. Returns true when all is sound; otherwise false with one line per problem appended
// to problems.
bool verifyQuestionSet(const std::string& qsPath, const std::string& dikPath, int dictEntryCount,
                       const std::vector<int>& textRecords, std::string& problems);

}  // namespace authoring
