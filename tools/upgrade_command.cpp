// examora-make upgrade: a user's status file carried over to a newer delivery.
#include <algorithm>
#include <array>
#include <cstdio>

#include "commands.h"
#include "formats/catalogue.h"
#include "formats/status_file.h"
#include "tool_io.h"
#include "upgrade_status.h"

namespace authoring {

namespace {

const char kUsage[] =
    "usage: examora-make upgrade OLD.SST NEW.SST OUT.SST\n"
    "                            (--count-old N | --old-header HEADER)\n"
    "                            (--count-new M | --new-header HEADER) [--section CODE]\n"
    "Writes OUT.SST: the newly delivered status NEW.SST (M questions) with the\n"
    "user's progress in OLD.SST (N questions) carried over question by question,\n"
    "matched by delivered number. Questions the new delivery lacks are dropped,\n"
    "new ones are added unanswered at the end of the list. A count may be read\n"
    "from a HEADER: the entry of the section CODE (by default the name of NEW.SST\n"
    "without its extension). OUT.SST may be OLD.SST; it is replaced whole.\n";

bool readStatus(const std::string& path, formats::StatusFile& status, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  if (!formats::decodeStatus(bytes.data(), bytes.size(), status, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// The question count of the section's entry in a HEADER file.
bool countFromHeader(const std::string& path, const std::string& section, int& count, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  const size_t recordSize = formats::kCatalogueRecordSize;
  size_t records = std::min(bytes.size() / recordSize, size_t(formats::kMaxCatalogueEntries));
  for (size_t k = 0; k < records; ++k) {
    formats::CatalogueEntry entry = formats::decodeCatalogueEntry(bytes.data() + k * recordSize);
    if (entry.sectionCode == section) {
      count = entry.questionCount;
      return true;
    }
  }
  error = path + ": no set of section " + section;
  return false;
}

struct Options {
  std::vector<std::string> files;
  std::string countOld, countNew, oldHeader, newHeader, section;
};

bool parseOptions(const Args& args, Options& options, std::string& error) {
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    std::string* value = a == "--count-old"    ? &options.countOld
                         : a == "--count-new"  ? &options.countNew
                         : a == "--old-header" ? &options.oldHeader
                         : a == "--new-header" ? &options.newHeader
                         : a == "--section"    ? &options.section
                                               : nullptr;
    if (!value) {
      if (a.size() > 1 && a[0] == '-') {
        error = "unknown option " + a;
        return false;
      }
      options.files.push_back(a);
      continue;
    }
    if (k + 1 == args.size()) {
      error = a + " needs a value";
      return false;
    }
    *value = args[++k];
  }
  if (options.files.size() != 3) {
    error = "three files are needed: OLD.SST NEW.SST OUT.SST";
    return false;
  }
  if (options.countOld.empty() == options.oldHeader.empty() ||
      options.countNew.empty() == options.newHeader.empty()) {
    error = "give each count once: --count-old or --old-header, --count-new or --new-header";
    return false;
  }
  if (options.section.empty()) {
    std::string name = baseName(options.files[1]);
    options.section = name.substr(0, name.find('.'));
  }
  return true;
}

bool resolveCount(const std::string& number, const std::string& header, const std::string& section,
                  int& count, std::string& error) {
  if (!header.empty()) return countFromHeader(header, section, count, error);
  long value = 0;
  if (!parseInt(number, value)) {
    error = "count \"" + number + "\" is not a number";
    return false;
  }
  count = int(value);
  return true;
}

}  // namespace

int upgradeCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  Options options;
  std::string error;
  if (!parseOptions(args, options, error)) {
    std::fprintf(stderr, "examora-make upgrade: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  int oldCount = 0, newCount = 0;
  formats::StatusFile old, fresh, out;
  UpgradeCounts counts;
  if (!resolveCount(options.countOld, options.oldHeader, options.section, oldCount, error) ||
      !resolveCount(options.countNew, options.newHeader, options.section, newCount, error) ||
      !readStatus(options.files[0], old, error) || !readStatus(options.files[1], fresh, error) ||
      !upgradeStatus(old, oldCount, fresh, newCount, out, counts, error)) {
    std::fprintf(stderr, "examora-make upgrade: %s\n", error.c_str());
    return 1;
  }
  std::array<uint8_t, formats::kStatusFileSize> bytes;
  formats::encodeStatus(out, bytes);
  if (!writeFilesTogether({{options.files[2], std::vector<uint8_t>(bytes.begin(), bytes.end())}}, error)) {
    std::fprintf(stderr, "examora-make upgrade: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %d questions kept, %d dropped, %d added\n", options.section.c_str(), counts.kept,
              counts.dropped, counts.added);
  return 0;
}

}  // namespace authoring
