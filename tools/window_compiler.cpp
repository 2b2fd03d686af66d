// examora-make windows: *.window sources into NAME.win and NAME.wlb.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "commands.h"
#include "source_text.h"
#include "tool_io.h"
#include "window_source.h"

namespace authoring {

namespace {

// Gathers the *.window files of one directory, parses each with parseWindowSource and hands the
// results to buildWindowLibrary as one batch. Messages from all sources collect in a single list,
// so one run reports them together. Building and writing go ahead only while that list is empty.
const char kUsage[] =
    "usage: examora-make windows SRCDIR OUTBASE\n"
    "Compiles every SRCDIR/*.window source into the window library OUTBASE.win\n"
    "(index) and OUTBASE.wlb (images). Nothing is written when a source is refused.\n";

}  // namespace

int windowsCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  if (args.size() != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(args[0], ec)) {
    std::fprintf(stderr, "examora-make windows: %s is not a directory\n", args[0].c_str());
    return 1;
  }
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(args[0], ec))
    if (entry.is_regular_file() && entry.path().extension() == ".window")
      paths.push_back(entry.path().string());
  // directory_iterator promises no order. Sorting fixes the order in which windows reach the
  // library builder, and which of two files sharing a name counts as the first.
  std::sort(paths.begin(), paths.end());
  if (paths.empty()) {
    std::fprintf(stderr, "examora-make windows: no *.window sources in %s\n", args[0].c_str());
    return 1;
  }
  std::vector<std::string> errors;
  std::vector<formats::NamedWindow> windows;
  std::map<std::string, std::string> firstSeen;  // name -> file:line
  for (const std::string& path : paths) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readFileBytes(path, bytes, error)) {
      errors.push_back(error);
      continue;
    }
    formats::NamedWindow w;
    int nameLine = 0;
    if (!parseWindowSource(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           w, nameLine, errors))
      continue;
    // The name compared is the key parseWindowSource stored through windowNameKey, not the
    // spelling in the file.
    auto [at, fresh] = firstSeen.emplace(w.name, sourceMessage(path, nameLine, ""));
    if (!fresh) {
      // The stored place was made with an empty message and so ends in a colon and a blank.
      // Cutting two characters turns "a.window:3: " into "a.window:3".
      errors.push_back(sourceMessage(
          path, nameLine,
          "window name \"" + w.name + "\" already used at " + at->second.substr(0, at->second.size() - 2)));
      continue;
    }
    windows.push_back(std::move(w));
  }
  std::vector<uint8_t> win, wlb;
  std::string error;
  if (errors.empty() && !formats::buildWindowLibrary(windows, win, wlb, error))
    errors.push_back(args[0] + ": " + error);
  // A failed build has added to errors, which also skips the write. Index and images go into one
  // call because they belong to the same build.
  if (errors.empty() && !writeFilesTogether({{args[1] + ".win", win}, {args[1] + ".wlb", wlb}}, error))
    errors.push_back(error);
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!errors.empty()) return 1;
  return 0;
}

}  // namespace authoring
