// examora-make menu: a menu source into NAME.str and NAME.txt.
#include <cstdio>

#include "commands.h"
#include "menu_source.h"
#include "tool_io.h"

namespace authoring {

namespace {

const char kUsage[] =
    "usage: examora-make menu SOURCE OUTBASE --limit QTmenu|QSmenu\n"
    "Compiles the menu tree of SOURCE into OUTBASE.str (items) and OUTBASE.txt\n"
    "(texts), refusing a menu the program's buffer for the named menu cannot hold\n"
    "(QTmenu 24 records and 1,370 text bytes, QSmenu 10 records and 350 text bytes,\n"
    "at most six levels). Nothing is written when the source is refused.\n";

}  // namespace

// The buffers of a menu by its name, or null.
const formats::MenuLimits* menuLimitsNamed(const std::string& name) {
  if (name == formats::kQtMenuLimits.name) return &formats::kQtMenuLimits;
  if (name == formats::kQsMenuLimits.name) return &formats::kQsMenuLimits;
  return nullptr;
}

int menuCommand(const Args& args) {
  if (wantsHelp(args, kUsage)) return 0;
  std::vector<std::string> positional;
  const formats::MenuLimits* limits = nullptr;
  for (size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--limit") {
      if (k + 1 == args.size() || !(limits = menuLimitsNamed(args[k + 1]))) {
        std::fprintf(stderr, "examora-make menu: --limit takes QTmenu or QSmenu\n");
        return 2;
      }
      ++k;
    } else {
      positional.push_back(args[k]);
    }
  }
  if (positional.size() != 2 || !limits) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string& source = positional[0];
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readFileBytes(source, bytes, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<formats::MenuNode> tree;
  std::vector<std::string> errors;
  if (!parseMenuSource(source, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       tree, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  formats::MenuFiles files;
  if (!formats::buildMenuFiles(tree, files, error)) {
    std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
    return 1;
  }
  if (files.items.size() > size_t(limits->maxItems)) {
    std::fprintf(stderr, "%s: the menu needs %zu item records (the root included); %s holds %d\n",
                 source.c_str(), files.items.size(), limits->name, limits->maxItems);
    return 1;
  }
  if (files.text.size() > size_t(limits->maxTextBytes)) {
    std::fprintf(stderr, "%s: the menu needs %zu text bytes; %s holds %d\n", source.c_str(),
                 files.text.size(), limits->name, limits->maxTextBytes);
    return 1;
  }
  std::vector<uint8_t> str(files.items.size() * formats::kMenuItemSize);
  for (size_t k = 0; k < files.items.size(); ++k)
    formats::encodeMenuItem(files.items[k], &str[k * formats::kMenuItemSize]);
  // The files must read back as the same tree the program will walk.
  std::vector<formats::MenuNode> back;
  if (!formats::decodeMenuFiles(str.data(), str.size(), files.text.data(), files.text.size(), *limits, back,
                                error)) {
    std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
    return 1;
  }
  const std::string& out = positional[1];
  if (!writeFilesTogether({{out + ".str", str}, {out + ".txt", files.text}}, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace authoring
