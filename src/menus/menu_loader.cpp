// Loading a menu's two files into its fixed buffers at start-up.
#include <string>
#include <vector>

#include "menus/menu.h"
#include "platform/dos_files.h"
#include "platform/exit_chain.h"

namespace menus {
namespace {

// The file named in the run-time error line; runError keeps the pointer.
std::string g_failedFile;

[[noreturn]] void fail(int code, const std::string& file) {
  g_failedFile = file;
  pc::runError(code, g_failedFile.c_str());
}

// Reads a whole file of at most limit bytes. A file that cannot be opened or
// read ends the program with its DOS code; one longer than limit with a read
// error, before anything of it is read.
std::vector<uint8_t> readFile(const std::string& file, size_t limit) {
  pc::dos::RecordFile in;
  int rc = in.openRead(file, 1);
  if (rc != pc::dos::kOk) fail(rc, file);
  const int64_t size = in.size();
  if (size < 1 || size_t(size) > limit) {
    in.close();
    fail(pc::dos::kDiskReadError, file);
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  rc = in.read(bytes.data(), static_cast<int>(size));
  const int closed = in.close();
  if (rc == pc::dos::kOk) rc = closed;
  if (rc != pc::dos::kOk) fail(rc, file);
  return bytes;
}

}  // namespace

void loadMenu(std::string_view name, std::span<formats::MenuItem> items, std::span<uint8_t> text) {
  const std::string base(name.substr(0, 80));
  const std::string strName = base + ".str";
  const std::string txtName = base + ".txt";
  const std::vector<uint8_t> str = readFile(strName, items.size() * formats::kMenuItemSize);
  const std::vector<uint8_t> txt = readFile(txtName, text.size());
  const formats::MenuLimits limits{base.c_str(), static_cast<int>(items.size()),
                                   static_cast<int>(text.size())};
  int itemCount = 0, textLength = 0;
  std::string error;
  // The checks refuse chains outside the records, chains that loop or are
  // shared, nesting deeper than six levels and strings outside the text, so
  // the menu run never leaves its buffers.
  if (!formats::loadMenuBuffers(str.data(), str.size(), txt.data(), txt.size(), limits, items.data(),
                                static_cast<int>(items.size()), text.data(), static_cast<int>(text.size()),
                                itemCount, textLength, error)) {
    fail(pc::dos::kDiskReadError, strName);
  }
  // The rest of the buffers stays zero: no stale items from an earlier load.
  for (size_t k = size_t(itemCount); k < items.size(); ++k) items[k] = formats::MenuItem{};
  for (size_t k = size_t(textLength); k < text.size(); ++k) text[k] = 0;
}

}  // namespace menus
