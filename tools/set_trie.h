// The trie behind a set's dictionary and the parses against it, shared by the
// parts of the encoder (set_encoder.cpp, set_trie.cpp, set_dictionary_search.cpp).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/dictionary.h"

namespace authoring::settrie {

constexpr int kRoot = 0;  // the empty text; never stored
constexpr uint16_t kEndOfText = 256;

inline bool isSeparator(unsigned c) { return c == 13 || c == '|'; }

// An entry holds at most this many separators. After a code with two the
// decoder is a line behind: it catches up at the next code without one, and
// stays behind through codes with one. A parse never falls further behind and
// never ends behind, so the decoder uses exactly the question's codes and
// never waits on more than three lines' worth of text (lines are at most 78
// characters).
constexpr int kMaxEntrySeparators = 2;

// No parse: larger than any count of codes, and still so when 1 is added.
constexpr int kUnreachable = 1 << 28;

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

// A parse of every text of a set against one trie; cost is the bytes the set
// would occupy with it.
struct ParseResult {
  std::vector<std::vector<int>> codes;  // per text, as trie nodes
  std::vector<std::vector<int>> best;   // per text, two values per position (see parseText)
  std::vector<int> uses;                // per node
  size_t records = 0;
  size_t codeCount = 0;
  size_t cost(const Trie& trie) const { return 3 * size_t(trie.size() - 1) + 16 * records; }
};

// The state after a code of the given separators, from the state before it
// (behind: the decoder is a line behind); false for a code a parse cannot use.
inline bool stateAfter(bool behind, int separators, bool& after) {
  if (behind && separators == kMaxEntrySeparators) return false;
  after = behind ? separators == 1 : separators == kMaxEntrySeparators;
  return true;
}

// Calls visit(node, end) for every entry that matches text at position i,
// shortest first (end: the position after the match). Single characters come
// from rootChild, two from pairChild, longer ones from the child map.
template <typename Visit>
inline void forEachMatch(const Trie& trie, const std::string& text, size_t i, Visit visit) {
  size_t n = text.size();
  const unsigned first = uint8_t(text[i]);
  int node = trie.rootChild[first];
  if (node < 0) return;
  visit(node, i + 1);
  if (i + 1 >= n) return;
  node = trie.pairChild[first * 256u + uint8_t(text[i + 1])];
  for (size_t j = i + 1; j < n && node >= 0;) {
    visit(node, j + 1);
    if (++j < n) node = trie.map.find(node, uint8_t(text[j]));
  }
}

// The fewest codes for text from position i on, from the values of the later
// positions in best (two per position: best[2i] in step with the decoder,
// best[2i + 1] a line behind it). Sets both values at i and returns the
// entries that reach them (-1 when none). Ties go to the longer match.
// Entries marked in disabled are left out; single characters never are.
inline void relaxPosition(const Trie& trie, const std::string& text, size_t i, std::vector<int>& best,
                          const std::vector<char>* disabled, int& pickInStep, int& pickBehind) {
  int inStep = kUnreachable, behind = kUnreachable;
  pickInStep = pickBehind = -1;
  auto offer = [&](int node, size_t end, bool after, int& value, int& pick) {
    int rest = best[2 * end + (after ? 1 : 0)];
    if (rest < kUnreachable && 1 + rest <= value) {
      value = 1 + rest;
      pick = node;
    }
  };
  forEachMatch(trie, text, i, [&](int node, size_t end) {
    if (trie.depth[node] > 1 && disabled && (*disabled)[size_t(node)]) return;
    int s = trie.separators[node];
    bool after;
    if (stateAfter(false, s, after)) offer(node, end, after, inStep, pickInStep);
    if (stateAfter(true, s, after)) offer(node, end, after, behind, pickBehind);
  });
  best[2 * i] = inStep;
  best[2 * i + 1] = behind;
}

// The fewest codes for the whole text, from best as parseText leaves it.
inline int fewestCodes(const std::vector<int>& best) { return best[0]; }

// The parse with the fewest codes of one text: a shortest path over text
// positions, each dictionary match an edge, that keeps the decoder at most a
// line behind and in step at the end (see kMaxEntrySeparators).
// best gets the values of relaxPosition for every position (2n + 2 values).
// Entries marked in disabled (indexed by node) are left out of the parse;
// single characters never are.
void parseText(const Trie& trie, const std::string& text, std::vector<int>& codes, std::vector<int>& best,
               const std::vector<char>* disabled = nullptr);

// Parses every text with the fewest codes, each code the entry used most by
// a first parse among those on a shortest path; the texts are shared out
// over a few threads (the result does not depend on how).
ParseResult parseAll(const Trie& trie, const std::vector<std::string>& texts);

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

// Every substring occurring at least minCount times (single characters
// always), prefix-closed, up to about nodeBudget nodes.
Trie candidateTrie(const std::vector<std::string>& texts, int minCount, int nodeBudget);

}  // namespace authoring::settrie
