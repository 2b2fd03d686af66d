#include "set_trie.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "formats/question_file.h"

namespace authoring::settrie {

namespace {

// Deeper candidates must occur at least once per so many characters of their
// length: long rare phrases never pay for their entries.
constexpr int kDepthPerCount = 3;

// The same number of codes, but at each step the entry used most by the
// first parse among those that stay on a shortest path (the longer on a tie):
// this concentrates the uses on fewer entries, so more of them can go.
void repick(const Trie& trie, const std::string& text, const std::vector<int>& best,
            const std::vector<int>& rank, std::vector<int>& codes) {
  codes.clear();
  size_t n = text.size();
  bool behind = false;  // the decoder is a line behind
  for (size_t i = 0; i < n;) {
    const int target = best[2 * i + (behind ? 1 : 0)];
    int chosen = -1;
    auto consider = [&](int node, size_t end) {
      bool after;
      if (!stateAfter(behind, trie.separators[node], after)) return;
      if (1 + best[2 * end + (after ? 1 : 0)] == target && (chosen < 0 || rank[node] >= rank[chosen]))
        chosen = node;
    };
    forEachMatch(trie, text, i, consider);
    codes.push_back(chosen);
    stateAfter(behind, trie.separators[chosen], behind);
    i += trie.depth[chosen];
  }
}

// The subtree of one first character: nodes as (parent, character), parent
// -1 for the single character itself, each after its parent.
struct SubtreeNode {
  int parent;
  uint8_t character;
};

// Grows the substrings that start with c level by level from positions (where
// c occurs), keeping those that occur often enough, up to budget nodes.
std::vector<SubtreeNode> growSubtree(const std::vector<uint16_t>& all, std::vector<uint32_t> positions,
                                     unsigned c, int minCount, size_t budget) {
  struct Group {
    int node;  // -1: the single character
    int depth;
    int separators;
    size_t begin, end;
  };
  std::vector<SubtreeNode> nodes;
  std::vector<uint32_t> nextPositions, scratch;
  std::vector<Group> groups{{-1, 1, isSeparator(c) ? 1 : 0, 0, positions.size()}}, nextGroups;
  for (int d = 1; d < formats::kMaxChainLength && !groups.empty(); ++d) {
    nextPositions.clear();
    nextGroups.clear();
    for (const Group& g : groups) {
      if (nodes.size() >= budget) break;
      size_t size = g.end - g.begin;
      uint32_t* first = positions.data() + g.begin;
      auto keyAt = [&](uint32_t p) { return all[p + size_t(d)]; };
      if (size < 48) {
        std::sort(first, first + size,
                  [&](uint32_t a, uint32_t b) { return keyAt(a) != keyAt(b) ? keyAt(a) < keyAt(b) : a < b; });
      } else {
        std::array<size_t, 258> count{};
        for (size_t i = 0; i < size; ++i) ++count[keyAt(first[i]) + 1];
        for (int k = 1; k < 258; ++k) count[k] += count[k - 1];
        scratch.resize(size);
        for (size_t i = 0; i < size; ++i) scratch[count[keyAt(first[i])]++] = first[i];
        std::copy(scratch.begin(), scratch.end(), first);
      }
      int needed = std::max(minCount, (d + 1) / kDepthPerCount);
      for (size_t i = 0; i < size;) {
        uint16_t next = keyAt(first[i]);
        size_t j = i;
        while (j < size && keyAt(first[j]) == next) ++j;
        bool allowed = next != kEndOfText && !(g.separators >= kMaxEntrySeparators && isSeparator(next));
        if (allowed && int(j - i) >= needed && nodes.size() < budget) {
          nodes.push_back({g.node, uint8_t(next)});
          size_t begin = nextPositions.size();
          nextPositions.insert(nextPositions.end(), first + i, first + j);
          nextGroups.push_back({int(nodes.size() - 1), d + 1, g.separators + (isSeparator(next) ? 1 : 0),
                                begin, nextPositions.size()});
        }
        i = j;
      }
    }
    positions.swap(nextPositions);
    groups.swap(nextGroups);
  }
  return nodes;
}

}  // namespace

void parseText(const Trie& trie, const std::string& text, std::vector<int>& codes, std::vector<int>& best,
               const std::vector<char>* disabled) {
  size_t n = text.size();
  best.assign(2 * n + 2, 0);
  best[2 * n + 1] = kUnreachable;  // a parse cannot end behind
  std::vector<int> pickInStep(n + 1, -1), pickBehind(n + 1, -1);
  for (size_t i = n; i-- > 0;) relaxPosition(trie, text, i, best, disabled, pickInStep[i], pickBehind[i]);
  codes.clear();
  bool behind = false;
  for (size_t i = 0; i < n;) {
    int node = behind ? pickBehind[i] : pickInStep[i];
    codes.push_back(node);
    stateAfter(behind, trie.separators[node], behind);
    i += trie.depth[node];
  }
}

// Parses every text; the texts are independent, so they are shared out over
// a few threads (the result does not depend on how).
ParseResult parseAll(const Trie& trie, const std::vector<std::string>& texts) {
  ParseResult r;
  r.codes.resize(texts.size());
  r.best.resize(texts.size());
  r.uses.assign(trie.size(), 0);
  size_t total = 0;
  for (const auto& t : texts) total += t.size();
  unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  if (total < 200000) threads = 1;
  auto inParallel = [&](auto job) {
    std::atomic<size_t> next{0};
    auto work = [&]() {
      for (size_t q; (q = next.fetch_add(1)) < texts.size();) job(q);
    };
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
  };
  inParallel([&](size_t q) { parseText(trie, texts[q], r.codes[q], r.best[q]); });
  std::vector<int> firstUses(trie.size(), 0);
  for (const auto& codes : r.codes) {
    for (int node : codes) ++firstUses[node];
  }
  inParallel([&](size_t q) { repick(trie, texts[q], r.best[q], firstUses, r.codes[q]); });
  for (size_t q = 0; q < texts.size(); ++q) {
    for (int node : r.codes[q]) ++r.uses[node];
    r.codeCount += r.codes[q].size();
    r.records += (r.codes[q].size() + formats::kCodesPerRecord - 1) / formats::kCodesPerRecord;
  }
  return r;
}

// Every substring occurring at least minCount times (single characters
// always), prefix-closed, up to about nodeBudget nodes. The subtrees of the
// first characters grow independently (on a few threads), each with a share
// of the budget by how often its character occurs.
Trie candidateTrie(const std::vector<std::string>& texts, int minCount, int nodeBudget) {
  std::vector<uint16_t> all;
  for (const auto& t : texts) {
    for (unsigned char c : t) all.push_back(c);
    all.push_back(kEndOfText);
  }
  std::array<std::vector<uint32_t>, 256> where;
  for (uint32_t p = 0; p < all.size(); ++p) {
    if (all[p] != kEndOfText) where[all[p]].push_back(p);
  }
  size_t total = all.size() - texts.size();
  Trie trie;
  std::array<int, 256> single;
  single.fill(-1);
  for (unsigned c = 0; c < 256; ++c) {
    if (!where[c].empty()) single[c] = trie.add(kRoot, c);
  }
  std::array<std::vector<SubtreeNode>, 256> subtrees;
  std::atomic<unsigned> next{0};
  auto work = [&]() {
    for (unsigned c; (c = next.fetch_add(1)) < 256;) {
      if (int(where[c].size()) < minCount) continue;
      size_t budget = size_t(double(nodeBudget) * double(where[c].size()) / double(total));
      subtrees[c] = growSubtree(all, where[c], c, minCount, budget);
    }
  };
  unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  if (total < 200000) threads = 1;
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  std::vector<int> global;
  for (unsigned c = 0; c < 256; ++c) {
    global.assign(subtrees[c].size(), -1);
    for (size_t k = 0; k < subtrees[c].size(); ++k) {
      const SubtreeNode& node = subtrees[c][k];
      global[k] = trie.add(node.parent < 0 ? single[c] : global[size_t(node.parent)], node.character);
    }
  }
  return trie;
}

}  // namespace authoring::settrie
