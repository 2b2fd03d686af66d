#include "set_encoder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <unordered_map>

#include "formats/question_file.h"

namespace authoring {

namespace {

using formats::DictEntry;

constexpr int kRoot = 0;  // the empty text; never stored
// The candidates: substrings occurring this often (and deeper ones at least
// once per kDepthPerCount characters of their length, as long rare phrases
// never pay for their entries), up to this many nodes.
constexpr int kCandidateMinCount = 3;
constexpr int kDepthPerCount = 3;
constexpr int kCandidateBudget = 400000;
// At most this many rounds of adding frequent pairs; pruning before the
// first one and after each; no further round once one gains less than a
// kStopFraction-th of the stored bytes.
constexpr int kPairRounds = 10;
constexpr int kPruneRounds = 4;
constexpr int kLaterPruneRounds = 1;
constexpr size_t kStopFraction = 4000;
constexpr uint16_t kEndOfText = 256;

bool isSeparator(unsigned c) { return c == 13 || c == '|'; }

// Children of trie nodes, keyed by (parent, character), open addressing.
class ChildMap {
 public:
  void reset(size_t expected) {
    size_t capacity = 64;
    while (capacity < 2 * expected + 16) capacity <<= 1;
    keys_.assign(capacity, 0);
    values_.assign(capacity, 0);
    mask_ = capacity - 1;
    used_ = 0;
  }
  int find(int parent, unsigned c) const {
    uint64_t key = ((uint64_t(parent) << 8) | c) + 1;
    for (size_t h = slot(key);; h = (h + 1) & mask_) {
      if (keys_[h] == key) return values_[h];
      if (keys_[h] == 0) return -1;
    }
  }
  void insert(int parent, unsigned c, int node) {
    if (2 * (used_ + 1) > keys_.size()) grow();
    put(((uint64_t(parent) << 8) | c) + 1, node);
  }

 private:
  size_t slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
  void put(uint64_t key, int node) {
    size_t h = slot(key);
    while (keys_[h] != 0 && keys_[h] != key) h = (h + 1) & mask_;
    if (keys_[h] == 0) ++used_;
    keys_[h] = key;
    values_[h] = node;
  }
  void grow() {
    std::vector<uint64_t> keys;
    std::vector<int> values;
    keys.swap(keys_);
    values.swap(values_);
    keys_.assign(keys.size() * 2, 0);
    values_.assign(keys.size() * 2, 0);
    mask_ = keys_.size() - 1;
    used_ = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != 0) put(keys[i], values[i]);
    }
  }
  std::vector<uint64_t> keys_;
  std::vector<int> values_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

// A prefix-closed set of texts: every node is its parent's text plus one
// character. Nodes are created after their parents.
struct Trie {
  std::vector<int> parent{-1};
  std::vector<uint8_t> character{0};
  std::vector<uint16_t> depth{0};
  std::vector<uint8_t> separators{0};
  std::array<int, 256> rootChild;
  std::vector<int> pairChild = std::vector<int>(65536, -1);  // the nodes of two characters, by both
  ChildMap map;

  Trie() {
    rootChild.fill(-1);
    map.reset(1024);
  }
  int size() const { return int(parent.size()); }
  int child(int node, unsigned c) const { return node == kRoot ? rootChild[c] : map.find(node, c); }
  int add(int p, unsigned c) {
    int node = size();
    parent.push_back(p);
    character.push_back(uint8_t(c));
    depth.push_back(uint16_t(depth[p] + 1));
    separators.push_back(uint8_t(separators[p] + (isSeparator(c) ? 1 : 0)));
    if (p == kRoot) {
      rootChild[c] = node;
    } else {
      map.insert(p, c, node);
      if (depth[p] == 1) pairChild[character[p] * 256u + c] = node;
    }
    return node;
  }
  // May this node be extended by c?
  bool canExtend(int node, unsigned c) const {
    return depth[node] < formats::kMaxChainLength && !(separators[node] > 0 && isSeparator(c));
  }
  std::string text(int node) const {
    std::string s(depth[node], '\0');
    for (int n = node; n != kRoot; n = parent[n]) s[depth[n] - 1] = char(character[n]);
    return s;
  }
  // A copy holding only the nodes marked kept (their parents must be kept too).
  Trie keepOnly(const std::vector<char>& keep) const {
    Trie out;
    std::vector<int> renumber(size(), -1);
    renumber[kRoot] = kRoot;
    for (int n = 1; n < size(); ++n) {
      if (keep[n] && renumber[parent[n]] >= 0) renumber[n] = out.add(renumber[parent[n]], character[n]);
    }
    return out;
  }
};

// The parse with the fewest codes of one text: a shortest path over text
// positions, each dictionary match an edge; ties go to the longer match.
// best[i] is the fewest codes for the text from position i on.
void parseText(const Trie& trie, const std::string& text, std::vector<int>& codes, std::vector<int>& best) {
  size_t n = text.size();
  best.assign(n + 1, 0);
  std::vector<int> pick(n + 1, -1);
  for (size_t i = n; i-- > 0;) {
    int bestCost = 1 << 30;
    int bestNode = -1;
    const unsigned first = uint8_t(text[i]);
    int node = trie.rootChild[first];
    if (node >= 0) {
      bestCost = 1 + best[i + 1];
      bestNode = node;
      if (i + 1 < n) node = trie.pairChild[first * 256u + uint8_t(text[i + 1])];
      for (size_t j = i + 1; j < n && node >= 0;) {
        int cost = 1 + best[j + 1];
        if (cost < bestCost) {
          bestCost = cost;
          bestNode = node;
        }
        if (++j < n) node = trie.map.find(node, uint8_t(text[j]));
      }
    }
    best[i] = bestCost;
    pick[i] = bestNode;
  }
  codes.clear();
  for (size_t i = 0; i < n; i += trie.depth[pick[i]]) codes.push_back(pick[i]);
}

// The same number of codes, but at each step the entry used most by the
// first parse among those that stay on a shortest path (the longer on a tie):
// this concentrates the uses on fewer entries, so more of them can go.
void repick(const Trie& trie, const std::string& text, const std::vector<int>& best,
            const std::vector<int>& rank, std::vector<int>& codes) {
  codes.clear();
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned first = uint8_t(text[i]);
    int node = trie.rootChild[first];
    int chosen = 1 + best[i + 1] == best[i] ? node : -1;
    if (i + 1 < n) node = trie.pairChild[first * 256u + uint8_t(text[i + 1])];
    for (size_t j = i + 1; j < n && node >= 0;) {
      if (1 + best[j + 1] == best[i] && (chosen < 0 || rank[node] >= rank[chosen])) chosen = node;
      if (++j < n) node = trie.map.find(node, uint8_t(text[j]));
    }
    codes.push_back(chosen);
    i += trie.depth[chosen];
  }
}

struct ParseResult {
  std::vector<std::vector<int>> codes;  // per text, as trie nodes
  std::vector<std::vector<int>> best;   // per text, the fewest codes from each position
  std::vector<int> uses;                // per node
  size_t records = 0;
  size_t codeCount = 0;
  size_t cost(const Trie& trie) const { return 3 * size_t(trie.size() - 1) + 16 * records; }
};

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

// Calls visit(text, position, node) for every code of the parse.
template <typename Visit>
void forEachUse(const Trie& trie, const ParseResult& parse, Visit visit) {
  for (size_t q = 0; q < parse.codes.size(); ++q) {
    size_t p = 0;
    for (int node : parse.codes[q]) {
      visit(q, p, node);
      p += trie.depth[node];
    }
  }
}

// Every substring occurring at least minCount times (single characters always),
// prefix-closed, grown level by level until the node budget is spent.
Trie candidateTrie(const std::vector<std::string>& texts, int minCount, int nodeBudget) {
  std::vector<uint16_t> all;
  for (const auto& t : texts) {
    for (unsigned char c : t) all.push_back(c);
    all.push_back(kEndOfText);
  }
  Trie trie;
  struct Group {
    int node;
    size_t begin, end;
  };
  std::vector<uint32_t> positions, nextPositions, scratch;
  std::vector<Group> groups, nextGroups;
  // Level 1: positions bucketed by character.
  {
    std::array<size_t, 257> count{};
    for (uint16_t c : all) ++count[c];
    std::array<size_t, 257> start{};
    for (int c = 1; c < 257; ++c) start[c] = start[c - 1] + count[c - 1];
    positions.resize(all.size() - texts.size());
    std::array<size_t, 257> fill = start;
    for (uint32_t p = 0; p < all.size(); ++p) {
      if (all[p] != kEndOfText) positions[fill[all[p]]++] = p;
    }
    for (int c = 0; c < 256; ++c) {
      if (count[c] == 0) continue;
      int node = trie.add(kRoot, unsigned(c));
      if (int(count[c]) >= minCount) groups.push_back({node, start[c], start[c] + count[c]});
    }
  }
  auto keyAt = [&](uint32_t p, int d) { return all[p + d]; };
  for (int d = 1; d < formats::kMaxChainLength && !groups.empty(); ++d) {
    nextPositions.clear();
    nextGroups.clear();
    for (const Group& g : groups) {
      if (trie.size() >= nodeBudget) break;
      size_t size = g.end - g.begin;
      uint32_t* first = positions.data() + g.begin;
      if (size < 48) {
        std::sort(first, first + size, [&](uint32_t a, uint32_t b) {
          return keyAt(a, d) != keyAt(b, d) ? keyAt(a, d) < keyAt(b, d) : a < b;
        });
      } else {
        std::array<size_t, 258> count{};
        for (size_t i = 0; i < size; ++i) ++count[keyAt(first[i], d) + 1];
        for (int c = 1; c < 258; ++c) count[c] += count[c - 1];
        scratch.resize(size);
        for (size_t i = 0; i < size; ++i) scratch[count[keyAt(first[i], d)]++] = first[i];
        std::copy(scratch.begin(), scratch.end(), first);
      }
      for (size_t i = 0; i < size;) {
        uint16_t c = keyAt(first[i], d);
        size_t j = i;
        while (j < size && keyAt(first[j], d) == c) ++j;
        int needed = std::max(minCount, (d + 1) / kDepthPerCount);
        if (c != kEndOfText && int(j - i) >= needed && trie.canExtend(g.node, c) &&
            trie.size() < nodeBudget) {
          int node = trie.add(g.node, c);
          size_t begin = nextPositions.size();
          nextPositions.insert(nextPositions.end(), first + i, first + j);
          nextGroups.push_back({node, begin, nextPositions.size()});
        }
        i = j;
      }
    }
    positions.swap(nextPositions);
    groups.swap(nextGroups);
  }
  return trie;
}

// The tail of every leaf: the leaf and the single-child nodes above it, up
// to (not including) a node with other children or a single character.
struct Tails {
  std::vector<std::vector<int>> nodes;  // per tail, from the leaf upwards
  std::vector<int> tailOf;              // per node, its tail or -1
  std::vector<int> indexOf;             // per node, its place in the tail
};

Tails findTails(const Trie& trie) {
  int n = trie.size();
  std::vector<int> children(n, 0);
  for (int k = 1; k < n; ++k) ++children[trie.parent[k]];
  Tails t;
  t.tailOf.assign(n, -1);
  t.indexOf.assign(n, -1);
  for (int leaf = 1; leaf < n; ++leaf) {
    if (children[leaf] != 0 || trie.depth[leaf] < 2) continue;
    std::vector<int> tail;
    for (int k = leaf; trie.depth[k] >= 2; k = trie.parent[k]) {
      t.tailOf[k] = int(t.nodes.size());
      t.indexOf[k] = int(tail.size());
      tail.push_back(k);
      if (children[trie.parent[k]] != 1) break;
    }
    t.nodes.push_back(std::move(tail));
  }
  return t;
}

// loss[t][m - 1]: the codes the parse would need more if the m deepest nodes
// of tail t were dropped, measured use by use: a use at position p falls back
// to the best shorter match at p followed by the best parse from there.
std::vector<std::vector<double>> tailLosses(const Trie& trie, const ParseResult& parse, const Tails& tails) {
  std::vector<std::vector<double>> loss(tails.nodes.size());
  for (size_t t = 0; t < tails.nodes.size(); ++t) loss[t].assign(tails.nodes[t].size(), 0.0);
  std::vector<int> prefixMin;
  forEachUse(trie, parse, [&](size_t q, size_t p, int node) {
    int t = tails.tailOf[node];
    if (t < 0) return;
    const std::vector<int>& best = parse.best[q];
    int e = trie.depth[node];
    const auto& tail = tails.nodes[t];
    int topDepth = trie.depth[tail.back()];
    // prefixMin[d] = min(best[p + 1 .. p + d])
    prefixMin.assign(size_t(e) + 1, 1 << 30);
    for (int d = 1; d < e; ++d) prefixMin[d] = std::min(prefixMin[d - 1], best[p + d]);
    int here = best[p];
    // Dropping the m deepest nodes leaves matches shorter than depth D.
    int index = tails.indexOf[node];
    for (int m = index + 1; m <= int(tail.size()); ++m) {
      int D = trie.depth[tail[m - 1]];
      if (D < topDepth) break;
      loss[t][m - 1] += 1 + prefixMin[D - 1] - here;
    }
  });
  return loss;
}

// Drops, for every leaf, the deepest part of its tail whose entries do not pay
// for their 3 bytes by the codes they save.
bool pruneTails(Trie& trie, const ParseResult& parse) {
  Tails tails = findTails(trie);
  auto loss = tailLosses(trie, parse, tails);
  std::vector<char> keep(trie.size(), 1);
  bool changed = false;
  for (size_t t = 0; t < tails.nodes.size(); ++t) {
    double bestNet = 0;
    int bestM = 0;
    for (int m = 1; m <= int(tails.nodes[t].size()); ++m) {
      double net = 3.0 * m - 2.0 * loss[t][m - 1];
      if (net > bestNet) {
        bestNet = net;
        bestM = m;
      }
    }
    for (int i = 0; i < bestM; ++i) keep[tails.nodes[t][i]] = 0;
    if (bestM > 0) changed = true;
  }
  if (changed) trie = trie.keepOnly(keep);
  return changed;
}

// Removes the leaves that save least until at most limit nodes (besides the
// root) remain; single characters always stay.
void cutToLimit(Trie& trie, const ParseResult& parse, int limit) {
  int excess = trie.size() - 1 - limit;
  if (excess <= 0) return;
  Tails tails = findTails(trie);
  auto loss = tailLosses(trie, parse, tails);
  std::vector<int> order(tails.nodes.size());
  for (size_t t = 0; t < order.size(); ++t) order[t] = int(t);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return loss[a][0] != loss[b][0] ? loss[a][0] < loss[b][0] : a < b; });
  std::vector<char> keep(trie.size(), 1);
  for (int i = 0; i < excess && i < int(order.size()); ++i) keep[tails.nodes[order[i]][0]] = 0;
  trie = trie.keepOnly(keep);
}

// Adds the phrases of frequent adjacent code pairs whose joining saves more
// than the entries it needs. Returns whether anything was added.
bool addPairs(Trie& trie, const ParseResult& parse, int room) {
  std::unordered_map<uint64_t, int> pairs;
  for (const auto& codes : parse.codes) {
    for (size_t i = 0; i + 1 < codes.size(); ++i)
      ++pairs[(uint64_t(codes[i]) << 32) | uint32_t(codes[i + 1])];
  }
  struct Candidate {
    int gain;
    int a, b;
  };
  std::vector<Candidate> candidates;
  for (const auto& [key, count] : pairs) {
    if (count < 2) continue;
    int a = int(key >> 32), b = int(key & 0xFFFFFFFFu);
    if (trie.depth[a] + trie.depth[b] > formats::kMaxChainLength) continue;
    if (trie.separators[a] + trie.separators[b] > 1) continue;
    std::string tail = trie.text(b);
    int node = a, missing = 0;
    for (unsigned char c : tail) {
      int next = node < 0 ? -1 : trie.child(node, c);
      if (next < 0) ++missing;
      node = next;
    }
    int gain = 2 * count - 3 * missing;
    if (gain > 0) candidates.push_back({gain, a, b});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    if (x.gain != y.gain) return x.gain > y.gain;
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  });
  bool added = false;
  for (const Candidate& c : candidates) {
    std::string tail = trie.text(c.b);
    if (trie.size() - 1 + int(tail.size()) > room) break;
    int node = c.a;
    for (unsigned char ch : tail) {
      int next = trie.child(node, ch);
      if (next < 0) {
        next = trie.add(node, ch);
        added = true;
      }
      node = next;
    }
  }
  return added;
}

// Numbers the nodes breadth first (by depth, then prefix code, then
// character); code 0 goes to a single character that nothing extends, or to a
// filler entry when there is none, because prefix 0 means no prefix.
void assignCodes(const Trie& trie, const ParseResult& parse, EncodedSet& out) {
  int n = trie.size();
  std::vector<int> children(n, 0);
  for (int k = 1; k < n; ++k) ++children[trie.parent[k]];
  std::vector<int> code(n, -1);
  code[kRoot] = 0;
  out.entries.clear();
  int zeroNode = -1;
  for (int c = 0; c < 256 && zeroNode < 0; ++c) {
    int k = trie.rootChild[c];
    if (k >= 0 && children[k] == 0) zeroNode = k;
  }
  if (zeroNode >= 0) {
    code[zeroNode] = 0;
    out.entries.push_back({0, trie.character[zeroNode]});
  } else {
    out.entries.push_back({0, ' '});
  }
  std::vector<int> order;
  for (int k = 1; k < n; ++k) {
    if (k != zeroNode) order.push_back(k);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return trie.depth[a] < trie.depth[b]; });
  // Within one depth, by the prefix's code and then the character; prefixes
  // are numbered before their children because they are shallower.
  size_t i = 0;
  while (i < order.size()) {
    size_t j = i;
    while (j < order.size() && trie.depth[order[j]] == trie.depth[order[i]]) ++j;
    std::sort(order.begin() + long(i), order.begin() + long(j), [&](int a, int b) {
      int pa = trie.parent[a] == kRoot ? -1 : code[trie.parent[a]];
      int pb = trie.parent[b] == kRoot ? -1 : code[trie.parent[b]];
      return pa != pb ? pa < pb : trie.character[a] < trie.character[b];
    });
    for (size_t k = i; k < j; ++k) {
      int node = order[k];
      code[node] = int(out.entries.size());
      int p = trie.parent[node];
      out.entries.push_back({uint16_t(p == kRoot ? 0 : code[p]), trie.character[node]});
    }
    i = j;
  }
  out.fillerCode = 0;
  out.questionCodes.clear();
  for (const auto& codes : parse.codes) {
    std::vector<uint16_t> q;
    q.reserve(codes.size());
    for (int node : codes) q.push_back(uint16_t(code[node]));
    out.questionCodes.push_back(std::move(q));
  }
}

}  // namespace

size_t storedBytes(const EncodedSet& set) {
  size_t records = 0;
  for (const auto& q : set.questionCodes) {
    records += (q.size() + formats::kCodesPerRecord - 1) / formats::kCodesPerRecord;
  }
  return set.entries.size() * formats::kDictEntrySize + records * formats::kQuestionFileRecordSize;
}

std::string codeText(const EncodedSet& set, uint16_t code) {
  std::string reversed;
  unsigned c = code;
  while (c < set.entries.size() && reversed.size() <= size_t(formats::kMaxChainLength)) {
    reversed.push_back(char(set.entries[c].character));
    c = set.entries[c].prefix;
    if (c == 0) break;
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

bool encodeQuestionTexts(const std::vector<std::string>& texts, EncodedSet& out, std::string& error) {
  // One entry is kept back for a possible filler at code 0.
  const int limit = formats::kMaxDictEntries - 1;
  Trie trie = candidateTrie(texts, kCandidateMinCount, kCandidateBudget);
  ParseResult parse = parseAll(trie, texts);
  Trie bestTrie;
  ParseResult bestParse;
  size_t bestCost = SIZE_MAX;
  auto consider = [&]() {
    if (trie.size() - 1 <= limit && parse.cost(trie) < bestCost) {
      bestCost = parse.cost(trie);
      bestTrie = trie;
      bestParse = parse;
    }
  };
  for (int round = 0; round <= kPairRounds; ++round) {
    size_t before = bestCost;
    for (int i = 0; i < (round == 0 ? kPruneRounds : kLaterPruneRounds) && pruneTails(trie, parse); ++i) {
      parse = parseAll(trie, texts);
      consider();
    }
    while (trie.size() - 1 > limit) {
      cutToLimit(trie, parse, limit);
      parse = parseAll(trie, texts);
    }
    consider();
    if (round > 0 && before != SIZE_MAX && (before - bestCost) * kStopFraction < before) break;
    if (round == kPairRounds || !addPairs(trie, parse, limit + limit / 8)) break;
    parse = parseAll(trie, texts);
    consider();
  }
  if (bestCost == SIZE_MAX) {
    error = "the text needs more dictionary entries than a dictionary can hold";
    return false;
  }
  assignCodes(bestTrie, bestParse, out);
  return true;
}

EncodedSet lzwGreedyEncode(const std::vector<std::string>& texts) {
  Trie trie;
  for (const auto& t : texts) {
    for (unsigned char c : t) {
      if (trie.rootChild[c] < 0) trie.add(kRoot, c);
    }
  }
  ParseResult parse;
  parse.codes.resize(texts.size());
  for (size_t q = 0; q < texts.size(); ++q) {
    const std::string& t = texts[q];
    size_t i = 0;
    while (i < t.size()) {
      int node = kRoot;
      size_t j = i;
      while (j < t.size()) {
        int next = trie.child(node, uint8_t(t[j]));
        if (next < 0) break;
        node = next;
        ++j;
      }
      parse.codes[q].push_back(node);
      if (j < t.size() && trie.size() - 1 < formats::kMaxDictEntries - 1 &&
          trie.depth[node] < formats::kMaxChainLength) {
        trie.add(node, uint8_t(t[j]));
      }
      i = j;
    }
  }
  EncodedSet out;
  assignCodes(trie, parse, out);
  return out;
}

}  // namespace authoring
