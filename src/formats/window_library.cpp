// Window library index: entries, the search tree and whole libraries.
#include <algorithm>
#include <functional>
#include <set>

#include "formats/window_library.h"

namespace formats {

namespace {

void put16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v & 0xFF);
  p[1] = uint8_t(v >> 8);
}

uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

constexpr int kMaxIndexEntries = 16383;  // deeper searches would pass position 32767

// Positions 1..n in in-order walk order of the implicit tree (children 2p, 2p+1).
std::vector<int> inOrderPositions(int n) {
  // Walks left subtree, node, right subtree, so the k-th number is where the k-th smallest name
  // belongs: n = 6 gives 4, 2, 5, 1, 6, 3. An n of 0 gives an empty list.
  std::vector<int> order;
  std::function<void(int)> walk = [&](int p) {
    if (p > n) return;
    walk(2 * p);
    order.push_back(p);
    walk(2 * p + 1);
  };
  walk(1);
  return order;
}

}  // namespace

void encodeIndexHeader(const IndexHeader& header, uint8_t* out) {
  std::fill(out, out + kIndexRecordSize, 0);
  out[0] = header.unused0[0];
  out[1] = header.unused0[1];
  put16(out + 2, uint16_t(header.count));
  std::copy(header.unused1, header.unused1 + 16, out + 4);
}

IndexHeader decodeIndexHeader(const uint8_t* in) {
  IndexHeader h;
  h.unused0[0] = in[0];
  h.unused0[1] = in[1];
  h.count = int16_t(get16(in + 2));
  std::copy(in + 4, in + 20, h.unused1);
  return h;
}

void encodeIndexEntry(const IndexEntry& entry, uint8_t* out) {
  // Clears the name bytes after the last character, so the record does not depend on what out held
  // before. A name over 12 characters is cut, so it cannot reach start at byte 13.
  std::fill(out, out + kIndexRecordSize, 0);
  size_t n = std::min<size_t>(entry.name.size(), kMaxWindowNameLength);
  out[0] = uint8_t(n);
  std::copy(entry.name.begin(), entry.name.begin() + long(n), out + 1);
  put16(out + 13, uint16_t(entry.start));
  put16(out + 15, entry.size);
  put16(out + 17, uint16_t(entry.count));
  out[19] = entry.packed;
}

IndexEntry decodeIndexEntry(const uint8_t* in) {
  IndexEntry e;
  // Limits the length to the name field; a larger byte would pull start and size into the name.
  size_t n = std::min<size_t>(in[0], kMaxWindowNameLength);
  e.name.assign(reinterpret_cast<const char*>(in + 1), n);
  e.start = int16_t(get16(in + 13));
  e.size = get16(in + 15);
  e.count = int16_t(get16(in + 17));
  e.packed = in[19];
  return e;
}

// Changes only ASCII letters, whatever the locale, so stored keys and searched names are folded
// alike.
std::string windowNameKey(std::string_view name) {
  std::string key(name.substr(0, kMaxWindowNameLength));
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return key;
}

// Sorts the names, then for each one stores its image and writes its entry at its tree position.
// Both outputs are built locally and moved out at the end, so a failure leaves win and wlb as they
// were.
bool buildWindowLibrary(const std::vector<NamedWindow>& windows, std::vector<uint8_t>& win,
                        std::vector<uint8_t>& wlb, std::string& error) {
  if (windows.size() > size_t(kMaxIndexEntries)) {
    error = "more than " + std::to_string(kMaxIndexEntries) + " windows";
    return false;
  }
  std::vector<std::pair<std::string, const WindowImage*>> sorted;
  std::set<std::string> seen;
  for (const NamedWindow& w : windows) {
    // Checked before windowNameKey, which would quietly cut a long name to 12 characters.
    if (w.name.empty() || w.name.size() > size_t(kMaxWindowNameLength)) {
      error = "window name \"" + w.name + "\" must have 1 to 12 characters";
      return false;
    }
    std::string key = windowNameKey(w.name);
    // Compares folded names, so Main and MAIN count as the same window.
    if (!seen.insert(key).second) {
      error = "window name \"" + key + "\" is used twice";
      return false;
    }
    sorted.emplace_back(key, &w.image);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });  // byte order

  int n = int(sorted.size());
  // Record 0 is the header, so tree position p is simply record p.
  std::vector<uint8_t> index(size_t(n + 1) * kIndexRecordSize);
  std::vector<uint8_t> images;
  IndexHeader header;
  header.count = int16_t(n);
  encodeIndexHeader(header, index.data());
  std::vector<int> positions = inOrderPositions(n);
  for (int k = 0; k < n; ++k) {
    StoredImage stored;
    if (!storeWindowImage(*sorted[k].second, stored, error)) {
      error = "window \"" + sorted[k].first + "\": " + error;
      return false;
    }
    // images holds whole records, so the division is exact. The last record number allowed is
    // 32767, which start can still hold as a signed 16-bit value.
    size_t start = images.size() / kImageRecordSize;
    if (start + size_t(stored.count) > size_t(kMaxImageRecords)) {
      error = "images exceed 32768 records of the .wlb file";
      return false;
    }
    IndexEntry entry{sorted[k].first, int16_t(start), stored.size, stored.count, stored.packed};
    // Images follow in name order but entries in tree order: for a, b, c the positions are 2, 1,
    // 3, so b becomes the root at record 1.
    encodeIndexEntry(entry, &index[size_t(positions[k]) * kIndexRecordSize]);
    images.insert(images.end(), stored.records.begin(), stored.records.end());
  }
  win = std::move(index);
  wlb = std::move(images);
  return true;
}

bool readWindowIndex(const uint8_t* win, size_t winSize, std::vector<IndexEntry>& entries,
                     std::string& error) {
  if (winSize < size_t(kIndexRecordSize) || winSize % kIndexRecordSize != 0) {
    error = ".win file of " + std::to_string(winSize) + " bytes is not a whole number of 20-byte records";
    return false;
  }
  int n = decodeIndexHeader(win).count;
  if (n < 0 || n > kMaxIndexEntries) {
    error = "index count " + std::to_string(n) + " outside 0.." + std::to_string(kMaxIndexEntries);
    return false;
  }
  if (size_t(n + 1) * kIndexRecordSize > winSize) {
    error = "index count " + std::to_string(n) + " but the .win file holds " +
            std::to_string(winSize / kIndexRecordSize - 1) + " entries";
    return false;
  }
  std::vector<IndexEntry> result;
  for (int p = 1; p <= n; ++p) {
    const uint8_t* record = win + size_t(p) * kIndexRecordSize;
    // Looks at the raw byte, since decodeIndexEntry would hide a length over 12.
    if (record[0] > kMaxWindowNameLength) {
      error =
          "index entry " + std::to_string(p) + ": name length " + std::to_string(record[0]) + " exceeds 12";
      return false;
    }
    result.push_back(decodeIndexEntry(record));
    if (windowNameKey(result.back().name) != result.back().name) {
      error = "index entry " + std::to_string(p) + ": name \"" + result.back().name +
              "\" is not lower case and cannot be found";
      return false;
    }
  }
  std::vector<int> order = inOrderPositions(n);
  // Strictly rising neighbours mean the whole walk rises, which findWindowEntry relies on when it
  // passes over a subtree; equal names fail too. With 0 or 1 entries there is nothing to compare.
  for (size_t k = 1; k < order.size(); ++k) {
    const std::string& a = result[size_t(order[k - 1] - 1)].name;
    const std::string& b = result[size_t(order[k] - 1)].name;
    if (!(a < b)) {
      error = "index entries \"" + a + "\" (position " + std::to_string(order[k - 1]) + ") and \"" + b +
              "\" (position " + std::to_string(order[k]) + ") break the search-tree order";
      return false;
    }
  }
  entries = std::move(result);
  return true;
}

// Goes down from the root, to 2p for a smaller key and 2p + 1 for a larger one, until p passes n.
// With b, a, c stored at 1, 2, 3, looking for C compares b, moves to 3 and returns 3. 16383
// entries take at most 14 steps.
int findWindowEntry(const std::vector<IndexEntry>& entries, std::string_view name) {
  std::string key = windowNameKey(name);
  int n = int(entries.size());
  int p = 1;
  while (p <= n) {
    const std::string& here = entries[size_t(p - 1)].name;
    if (key == here) return p;
    p = key < here ? 2 * p : 2 * p + 1;
  }
  return 0;
}

bool readWindowLibrary(const uint8_t* win, size_t winSize, const uint8_t* wlb, size_t wlbSize,
                       std::vector<NamedWindow>& windows, std::string& error) {
  std::vector<IndexEntry> entries;
  if (!readWindowIndex(win, winSize, entries, error)) return false;
  std::vector<NamedWindow> result;
  // readWindowIndex has verified the order, so this walk yields the names sorted without a sort.
  for (int p : inOrderPositions(int(entries.size()))) {
    const IndexEntry& e = entries[size_t(p - 1)];
    NamedWindow w;
    w.name = e.name;
    if (!loadWindowImage(e, wlb, wlbSize, w.image, error)) {
      error = "window \"" + e.name + "\": " + error;
      return false;
    }
    result.push_back(std::move(w));
  }
  // Reached only when each image has loaded, so windows is not left half filled.
  windows = std::move(result);
  return true;
}

}  // namespace formats
