// Whether a file exists, on one drive or searched over several.
#include "console/dialogue.h"
#include "platform/dos_files.h"

namespace console {

bool fileExists(std::string_view name) {
  if (name.empty()) return false;
  pc::dos::RecordFile file;
  if (file.openRead(name, 128) != pc::dos::kOk) return false;
  return file.close() == pc::dos::kOk;
}

bool locateOnDrives(std::string& name) {
  if (fileExists(name)) return true;
  if (name.empty()) return false;
  for (char drive : {'B', 'C', 'A'}) {
    name[0] = drive;
    if (fileExists(name)) return true;
  }
  return false;
}

}  // namespace console
