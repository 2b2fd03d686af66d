// examora-make catalogue: HEADER from up to four catalogue entries.
#include <cstdio>

#include "commands.h"
#include "formats/catalogue.h"
#include "tool_io.h"

namespace authoring {

namespace {

// Joins up to four catalogue entry files, byte for byte and in argument order, into one output
// file. Each input is read, checked for its exact size, decoded to check its section code and then
// appended to a buffer in memory. The output is written once, after the last input has passed, so
// a bad entry ends the command before anything is written. Too few arguments exit with 2, other
// failures with 1.
const char kUsage[] =
    "usage: examora-make catalogue OUT/HEADER A.cat [B.cat C.cat D.cat]\n"
    "Writes the catalogue HEADER from up to four 107-byte catalogue entries (as\n"
    "written by 'examora-make set'), in the order given.\n";

}  // namespace

int catalogueCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  if (args.size() < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The first argument is the output path, so five arguments carry four entries.
  if (args.size() - 1 > size_t(formats::kMaxCatalogueEntries)) {
    std::fprintf(stderr, "examora-make catalogue: %zu entries given; the program reads at most %d\n",
                 args.size() - 1, formats::kMaxCatalogueEntries);
    return 1;
  }
  std::vector<uint8_t> header;
  std::vector<std::string> sections;
  for (size_t k = 1; k < args.size(); ++k) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readFileBytes(args[k], bytes, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    if (bytes.size() != size_t(formats::kCatalogueRecordSize)) {
      std::fprintf(stderr, "%s: %zu bytes; a catalogue entry is one record of %d bytes\n", args[k].c_str(),
                   bytes.size(), formats::kCatalogueRecordSize);
      return 1;
    }
    // Has to follow the size check, because the decoder gets a bare pointer and no length.
    formats::CatalogueEntry e = formats::decodeCatalogueEntry(bytes.data());
    if (e.sectionCode != "AUD" && e.sectionCode != "BLW" && e.sectionCode != "THY" &&
        e.sectionCode != "PRC") {
      std::fprintf(stderr, "%s: section code \"%s\" is not AUD, BLW, THY or PRC\n", args[k].c_str(),
                   e.sectionCode.c_str());
      return 1;
    }
    for (const std::string& s : sections) {
      if (s == e.sectionCode) {
        // Two sets of one section would share one status and question file.
        std::fprintf(stderr, "%s: a second set of section %s\n", args[k].c_str(), s.c_str());
        return 1;
      }
    }
    sections.push_back(e.sectionCode);
    // The bytes as read are appended, not a re-encoding of the decoded entry, so the record passes
    // through unchanged.
    header.insert(header.end(), bytes.begin(), bytes.end());
  }
  std::string error;
  if (!writeFilesTogether({{args[0], header}}, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace authoring
