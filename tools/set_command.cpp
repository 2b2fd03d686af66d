// examora-make set SOURCE OUTDIR [--max-question-lines N]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands.h"
#include "set_compile.h"

namespace authoring {

namespace {

const char kUsage[] =
    "usage: examora-make set SOURCE OUTDIR [--max-question-lines N]\n"
    "Compiles a question set source into OUTDIR: SECTION.SST, SECTION.QS,\n"
    "DICTNAME.DIK and the catalogue entry SECTION.cat.\n"
    "  --max-question-lines N  refuse question parts over N lines (1-22, default 22)\n";

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

int setCommand(const Args& args) {
  std::vector<std::string> positional;
  SetOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (args[i] == "--max-question-lines") {
      if (i + 1 == args.size()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      const std::string& v = args[++i];
      int n = 0;
      bool ok = !v.empty() && v.size() <= 2;
      for (char c : v) ok = ok && c >= '0' && c <= '9';
      if (ok) n = std::stoi(v);
      if (!ok || n < 1 || n > 22) {
        std::fprintf(stderr, "examora-make set: --max-question-lines takes 1 to 22, not '%s'\n", v.c_str());
        return 2;
      }
      options.maxQuestionLines = n;
      continue;
    }
    positional.push_back(args[i]);
  }
  if (positional.size() != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string& sourcePath = positional[0];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "examora-make set: cannot read %s\n", sourcePath.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  CompiledSet set;
  std::string error;
  if (!compileSet(text.str(), sourcePath, options, set, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::filesystem::path dir(positional[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "examora-make set: cannot create %s: %s\n", dir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (!writeFile(dir / set.dictionaryName, set.dictionary, error) ||
      !writeFile(dir / set.questionName, set.questions, error) ||
      !writeFile(dir / set.statusName, set.status, error) ||
      !writeFile(dir / set.catalogueName, set.catalogue, error)) {
    std::fprintf(stderr, "examora-make set: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace authoring
