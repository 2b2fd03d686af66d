// LPT1: raw bytes appended to a file, or piped to a command, one job per
// printout.
#include "printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "dos_files.h"
#include "exit_chain.h"
#include "settings.h"

namespace pc {
namespace {

FILE* g_channel = nullptr;
bool g_isPipe = false;

[[noreturn]] void printerFailure(int err) {
  g_channel = nullptr;
  runError(err == ENOSPC || err == EDQUOT ? dos::kOutOfPaper : dos::kDeviceWriteFault, "LPT1");
}

void openChannel() {
  std::string target = settings::printer();
  if (!target.empty() && target[0] == '|') {
    // The command is the user's own setting, run through the shell like lp.
    std::signal(SIGPIPE, SIG_IGN);
    g_channel = popen(target.c_str() + 1, "w");
    g_isPipe = true;
  } else {
    if (target.empty()) target = "LPT1.PRN";
    g_channel = std::fopen(target.c_str(), "ab");
    g_isPipe = false;
  }
  if (!g_channel) printerFailure(errno);
}

}  // namespace

void printerWrite(std::string_view bytes) {
  if (bytes.empty()) return;
  if (!g_channel) openChannel();
  if (std::fwrite(bytes.data(), 1, bytes.size(), g_channel) != bytes.size() || std::fflush(g_channel) != 0)
    printerFailure(errno);
}

void printerEndJob() {
  if (!g_channel) return;
  FILE* channel = g_channel;
  g_channel = nullptr;
  int status = g_isPipe ? pclose(channel) : std::fclose(channel);
  if (status != 0) printerFailure(errno);
}

}  // namespace pc
