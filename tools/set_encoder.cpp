#include "set_encoder.h"

#include <algorithm>
#include <cstdint>

#include "formats/question_file.h"
#include "set_dictionary_search.h"
#include "set_trie.h"

namespace authoring {

namespace {

using formats::DictEntry;
using namespace settrie;

// The candidates: substrings occurring this often, up to this many nodes.
constexpr int kCandidateMinCount = 3;
constexpr int kCandidateBudget = 400000;
// At most this many rounds of adding frequent pairs; pruning before the
// first one and after each; no further round once one gains less than a
// kStopFraction-th of the stored bytes.
constexpr int kPairRounds = 10;
constexpr int kPruneRounds = 4;
constexpr int kLaterPruneRounds = 1;
constexpr size_t kStopFraction = 4000;
// The exact moves, for sets of at most kRefineMaxText characters (beyond
// that they would cost more time than they gain): at most kRefinePasses
// passes, each with candidates from the parse as it stands and stopping after
// evaluating about kRefineWorkBudget text positions.
constexpr size_t kRefineMaxText = 300000;
constexpr size_t kRefineWorkBudget = 8000000;
constexpr int kRefinePasses = 2;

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
  trie = bestTrie;
  size_t textSize = 0;
  for (const auto& t : texts) textSize += t.size();
  for (int pass = 0; pass < kRefinePasses && textSize <= kRefineMaxText; ++pass) {
    size_t before = bestCost;
    trie = bestTrie;
    if (!refineExactly(trie, texts, bestParse, limit, kRefineWorkBudget)) break;
    parse = parseAll(trie, texts);
    consider();
    if (bestCost == before) break;
  }
  trie = bestTrie;
  if (dropLeavesExactly(trie, texts, bestParse)) {
    parse = parseAll(trie, texts);
    consider();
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
