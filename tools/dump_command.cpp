// examora-make dump: any data file of the disk, readably.
#include <strings.h>

#include <cstdio>

#include "commands.h"
#include "disk_files.h"
#include "dump.h"
#include "formats/catalogue.h"
#include "formats/menu_file.h"
#include "menu_source.h"
#include "set_inspect.h"
#include "tool_io.h"
#include "window_source.h"

namespace authoring {

namespace {

const char kUsage[] =
    "usage: examora-make dump [--all] [--dict FILE.DIK --entries N] FILE...\n"
    "Prints data files readably, chosen by name:\n"
    "  HEADER, *.cat     catalogue entries\n"
    "  *.SST             status file: run state and question records (--all: all 510)\n"
    "  *.win, *.wlb      window library: every window as window source text\n"
    "  *.str, *.txt      menu: the tree as menu source text\n"
    "  *.QS              question set, decoded question by question; the dictionary\n"
    "                    and its entry count come from --dict/--entries or from the\n"
    "                    HEADER beside the file\n";

bool extensionIs(const std::string& path, const char* ext) {
  return strcasecmp(extensionOf(path).c_str(), ext) == 0;
}

struct Dumper {
  FILE* out;
  FILE* err;
  bool all = false;
  std::string dictPath;
  int dictEntries = -1;

  bool fail(const std::string& message) {
    std::fprintf(err, "%s\n", message.c_str());
    return false;
  }

  bool catalogue(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readFileBytes(path, bytes, error)) return fail(error);
    std::fprintf(out, "%s", describeCatalogue(bytes).c_str());
    return true;
  }

  bool status(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    formats::StatusFile s;
    if (!readFileBytes(path, bytes, error)) return fail(error);
    if (!formats::decodeStatus(bytes.data(), bytes.size(), s, error)) return fail(path + ": " + error);
    std::fprintf(out, "%s", describeStatus(s, all).c_str());
    return true;
  }

  bool library(const std::string& path) {
    std::string base = withoutExtension(path);
    std::vector<uint8_t> win, wlb;
    std::string error;
    if (!readFileBytes(base + ".win", win, error) || !readFileBytes(base + ".wlb", wlb, error))
      return fail(error);
    std::vector<formats::IndexEntry> entries;
    std::vector<formats::NamedWindow> windows;
    if (!formats::readWindowIndex(win.data(), win.size(), entries, error) ||
        !formats::readWindowLibrary(win.data(), win.size(), wlb.data(), wlb.size(), windows, error))
      return fail(base + ".win: " + error);
    std::fprintf(out, "# window library %s: %zu windows, %zu image records\n", base.c_str(), windows.size(),
                 wlb.size() / formats::kImageRecordSize);
    for (const formats::NamedWindow& w : windows) {
      const formats::IndexEntry& e = entries[size_t(formats::findWindowEntry(entries, w.name) - 1)];
      std::fprintf(out, "\n# index position %d: records %d..%d, size %u, %s; interior %d x %d\n",
                   formats::findWindowEntry(entries, w.name), e.start, e.start + e.count - 1, e.size,
                   e.packed == 1 ? "packed" : "cells", w.image.interiorWidth(), w.image.interiorHeight());
      std::fprintf(out, "%s", windowToSource(w).c_str());
    }
    return true;
  }

  bool menu(const std::string& path) {
    std::string base = withoutExtension(path);
    std::vector<uint8_t> str, txt;
    std::string error;
    if (!readFileBytes(base + ".str", str, error) || !readFileBytes(base + ".txt", txt, error))
      return fail(error);
    const formats::MenuLimits* limits = menuLimitsNamed(baseName(base));
    formats::MenuLimits any{"menu", 256, 65535};
    std::vector<formats::MenuNode> tree;
    if (!formats::decodeMenuFiles(str.data(), str.size(), txt.data(), txt.size(), limits ? *limits : any,
                                  tree, error))
      return fail(base + ".str: " + error);
    std::fprintf(out, "# menu %s: %zu item records, %zu text bytes, %d levels\n", base.c_str(),
                 str.size() / formats::kMenuItemSize, txt.size(), menuDepth(tree));
    std::fprintf(out, "%s", menuToSource(tree).c_str());
    return true;
  }

  bool questionSet(const std::string& path) {
    std::string dik = dictPath;
    int entries = dictEntries;
    if (dik.empty() || entries < 0) {
      // The set's entry in the HEADER beside it names the dictionary.
      std::string dir = directoryOf(path), header = findOnDisk(dir, "HEADER");
      std::vector<uint8_t> bytes;
      std::string error;
      std::string section = baseName(withoutExtension(path));
      if (header.empty() || !readFileBytes(header, bytes, error))
        return fail(path + ": no HEADER beside it; give --dict and --entries");
      for (size_t k = 0; k + formats::kCatalogueRecordSize <= bytes.size();
           k += formats::kCatalogueRecordSize) {
        formats::CatalogueEntry e = formats::decodeCatalogueEntry(bytes.data() + k);
        if (strcasecmp(e.sectionCode.c_str(), section.c_str()) != 0) continue;
        if (dik.empty()) dik = findOnDisk(dir, e.dictFileName + ".DIK");
        if (entries < 0) entries = e.dictEntryCount;
        break;
      }
      if (dik.empty() || entries < 0) return fail(path + ": HEADER names no set of section " + section);
    }
    return dumpQuestionSet(path, dik, entries, out) == 0;
  }

  bool dump(const std::string& path) {
    std::string name = baseName(path);
    if (strcasecmp(name.c_str(), "HEADER") == 0 || extensionIs(path, ".cat")) return catalogue(path);
    if (extensionIs(path, ".SST")) return status(path);
    if (extensionIs(path, ".win") || extensionIs(path, ".wlb")) return library(path);
    if (extensionIs(path, ".str") || extensionIs(path, ".txt")) return menu(path);
    if (extensionIs(path, ".QS")) return questionSet(path);
    return fail(path + ": not a file dump knows (HEADER, .cat, .SST, .win, .wlb, .str, .txt, .QS)");
  }
};

}  // namespace

int dumpFiles(const std::vector<std::string>& paths, const std::string& dictPath, int dictEntries, FILE* out,
              FILE* err) {
  Dumper d{out, err, false, dictPath, dictEntries};
  bool ok = true;
  for (const std::string& p : paths) {
    if (p == "--all") {
      d.all = true;
      continue;
    }
    if (paths.size() > 1) std::fprintf(out, "==> %s <==\n", p.c_str());
    ok = d.dump(p) && ok;
  }
  return ok ? 0 : 1;
}

int dumpCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  std::vector<std::string> paths;
  std::string dict;
  long entries = -1;
  for (size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--dict" || args[k] == "--entries") {
      if (k + 1 == args.size() ||
          (args[k] == "--entries" && (!parseInt(args[k + 1], entries) || entries < 0))) {
        std::fprintf(stderr, "examora-make dump: %s needs a value\n", args[k].c_str());
        return 2;
      }
      if (args[k] == "--dict") dict = args[k + 1];
      ++k;
    } else {
      paths.push_back(args[k]);
    }
  }
  if (paths.empty() || (paths.size() == 1 && paths[0] == "--all")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return dumpFiles(paths, dict, int(entries), stdout, stderr);
}

}  // namespace authoring
