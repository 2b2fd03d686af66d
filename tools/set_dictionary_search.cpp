#include "set_dictionary_search.h"

#include <algorithm>
#include <unordered_map>

#include "formats/question_file.h"

namespace authoring::settrie {

namespace {

// The least used leaves (used at most so often) are tried exactly, until so
// many text positions have been evaluated.
constexpr int kExactMaxUses = 6;
constexpr size_t kExactWorkBudget = 1000000;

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
    // prefixMin[d] = min(best[p + 1 .. p + d]), in step with the decoder (an
    // estimate: a use while it is behind is not told apart)
    prefixMin.assign(size_t(e) + 1, kUnreachable);
    for (int d = 1; d < e; ++d) prefixMin[d] = std::min(prefixMin[d - 1], best[2 * (p + d)]);
    int here = best[2 * p];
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

// The fewest codes for text once the entry of leafText is disabled as well,
// from best (the values without it): only the positions up to the last
// occurrence of leafText change, and once the values agree again over the
// longest match (maxDepth) they agree down to the next occurrence.
int fewestCodesWithout(const Trie& trie, const std::string& text, const std::vector<char>& disabled,
                       const std::vector<int>& best, const std::string& leafText, int maxDepth,
                       std::vector<int>& scratch, size_t& work) {
  size_t first = text.find(leafText);
  if (first == std::string::npos) return fewestCodes(best);
  size_t last = text.rfind(leafText);
  scratch = best;
  int agreeing = 0;
  int pickInStep, pickBehind;
  for (size_t i = last + 1; i-- > 0;) {
    relaxPosition(trie, text, i, scratch, &disabled, pickInStep, pickBehind);
    ++work;
    bool same = scratch[2 * i] == best[2 * i] && scratch[2 * i + 1] == best[2 * i + 1];
    agreeing = same ? agreeing + 1 : 0;
    if (agreeing >= maxDepth) {
      // The values agree again: they keep agreeing down to the next
      // occurrence, or to the start when there is none.
      if (i <= first) return fewestCodes(best);
      i = text.rfind(leafText, i - 1) + 1;
    }
  }
  return fewestCodes(scratch);
}

size_t recordsFor(size_t codes) { return (codes + formats::kCodesPerRecord - 1) / formats::kCodesPerRecord; }

}  // namespace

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
    if (trie.separators[a] + trie.separators[b] > kMaxEntrySeparators) continue;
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

bool refineExactly(Trie& trie, const std::vector<std::string>& texts, const ParseResult& parse, int limit,
                   size_t workBudget) {
  // The candidates: the phrases of adjacent code pairs that recur and the
  // recurring one-character extensions of used entries, joined on to a copy
  // of the trie as disabled nodes (the first nodes keep their ids).
  Trie x = trie;
  const int original = trie.size();
  {
    std::unordered_map<uint64_t, int> pairs;
    for (const auto& codes : parse.codes) {
      for (size_t i = 0; i + 1 < codes.size(); ++i)
        ++pairs[(uint64_t(codes[i]) << 32) | uint32_t(codes[i + 1])];
    }
    std::vector<uint64_t> keys;
    for (const auto& [key, count] : pairs) {
      if (count >= 2) keys.push_back(key);
    }
    std::unordered_map<uint64_t, int> extensions;
    forEachUse(trie, parse, [&](size_t q, size_t p, int node) {
      size_t end = p + trie.depth[node];
      if (end >= texts[q].size() || trie.depth[node] >= formats::kMaxChainLength) return;
      unsigned c = uint8_t(texts[q][end]);
      int separators = trie.separators[node] + (isSeparator(c) ? 1 : 0);
      if (separators > kMaxEntrySeparators || trie.child(node, c) >= 0) return;
      ++extensions[(uint64_t(node) << 8) | c];
    });
    std::vector<uint64_t> extended;
    for (const auto& [key, count] : extensions) {
      if (count >= 2) extended.push_back(key);
    }
    std::sort(extended.begin(), extended.end());
    for (uint64_t key : extended) x.add(int(key >> 8), unsigned(key & 0xFF));
    std::sort(keys.begin(), keys.end());
    for (uint64_t key : keys) {
      int a = int(key >> 32), b = int(key & 0xFFFFFFFFu);
      if (trie.depth[a] + trie.depth[b] > formats::kMaxChainLength) continue;
      if (trie.separators[a] + trie.separators[b] > kMaxEntrySeparators) continue;
      int node = a;
      for (unsigned char c : trie.text(b)) {
        int next = x.child(node, c);
        node = next >= 0 ? next : x.add(node, c);
      }
    }
  }
  const int n = x.size();
  std::vector<char> disabled(size_t(n), 0);
  for (int k = original; k < n; ++k) disabled[size_t(k)] = 1;
  // The longest enabled phrase: values that agree over so many positions
  // agree from there on.
  int maxDepth = 1;
  for (int k = 1; k < original; ++k) maxDepth = std::max(maxDepth, int(x.depth[k]));
  // Per node, the texts holding its phrase.
  std::vector<std::vector<int>> holders(static_cast<size_t>(n));
  for (size_t q = 0; q < texts.size(); ++q) {
    const std::string& t = texts[q];
    for (size_t i = 0; i < t.size(); ++i) {
      int node = kRoot;
      for (size_t j = i; j < t.size(); ++j) {
        node = x.child(node, uint8_t(t[j]));
        if (node < 0) break;
        auto& list = holders[size_t(node)];
        if (list.empty() || list.back() != int(q)) list.push_back(int(q));
      }
    }
  }
  std::vector<std::vector<int>> best = parse.best;
  std::vector<int> codes(texts.size());
  for (size_t q = 0; q < texts.size(); ++q) codes[q] = int(parse.codes[q].size());
  std::vector<int> children(size_t(n), 0);
  for (int k = 1; k < n; ++k) {
    if (!disabled[size_t(k)]) ++children[size_t(x.parent[k])];
  }
  int enabled = original - 1;
  std::vector<int> scratch, newCodes, chain;
  size_t work = 0;
  bool changed = false;
  // The codes saved over the texts holding top's phrase with the mask as it
  // stands (negative: codes lost); depth bounds the enabled phrases.
  auto codesGained = [&](int top, int depth) {
    std::string phrase = x.text(top);
    long gained = 0;
    for (int q : holders[size_t(top)]) {
      const std::string& text = texts[size_t(q)];
      int c = fewestCodesWithout(x, text, disabled, best[size_t(q)], phrase, depth, scratch, work);
      gained += codes[size_t(q)] - c;
    }
    return gained;
  };
  // Parses the texts holding top's phrase again with the mask as it stands.
  auto commit = [&](int top) {
    for (int q : holders[size_t(top)]) {
      parseText(x, texts[size_t(q)], newCodes, best[size_t(q)], &disabled);
      codes[size_t(q)] = int(newCodes.size());
    }
  };
  for (int round = 0; round < 4 && work < workBudget; ++round) {
    bool roundChanged = false;
    // Enabling a candidate with the disabled nodes above it.
    for (int v = original; v < n && work < workBudget; ++v) {
      if (!disabled[size_t(v)]) continue;
      chain.clear();
      for (int u = v; disabled[size_t(u)]; u = x.parent[u]) chain.push_back(u);
      if (enabled + int(chain.size()) > limit) continue;
      int top = chain.back();
      for (int u : chain) disabled[size_t(u)] = 0;
      long net = 2 * codesGained(top, std::max(maxDepth, int(x.depth[v]))) - 3 * long(chain.size());
      if (net <= 0) {
        for (int u : chain) disabled[size_t(u)] = 1;
        continue;
      }
      commit(top);
      maxDepth = std::max(maxDepth, int(x.depth[v]));
      for (int u : chain) ++children[size_t(x.parent[u])];
      enabled += int(chain.size());
      roundChanged = true;
    }
    // Disabling a leaf that does not pay for its entry.
    for (int v = n; v-- > 1 && work < workBudget;) {
      if (disabled[size_t(v)] || children[size_t(v)] != 0 || x.depth[v] < 2) continue;
      disabled[size_t(v)] = 1;
      long net = 3 + 2 * codesGained(v, maxDepth);
      if (net <= 0) {
        disabled[size_t(v)] = 0;
        continue;
      }
      commit(v);
      --children[size_t(x.parent[v])];
      --enabled;
      roundChanged = true;
    }
    if (!roundChanged) break;
    changed = true;
  }
  if (!changed) return false;
  std::vector<char> keep(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) keep[size_t(k)] = !disabled[size_t(k)];
  trie = x.keepOnly(keep);
  return true;
}

bool dropLeavesExactly(Trie& trie, const std::vector<std::string>& texts, const ParseResult& parse) {
  int n = trie.size();
  int maxDepth = 1;
  for (int k = 1; k < n; ++k) maxDepth = std::max(maxDepth, int(trie.depth[k]));
  std::vector<std::vector<int>> usedBy(n);
  auto noteUses = [&](size_t q, const std::vector<int>& codes) {
    for (int node : codes) {
      auto& list = usedBy[node];
      auto at = std::lower_bound(list.begin(), list.end(), int(q));
      if (at == list.end() || *at != int(q)) list.insert(at, int(q));
    }
  };
  for (size_t q = 0; q < parse.codes.size(); ++q) noteUses(q, parse.codes[q]);
  std::vector<int> children(n, 0);
  for (int k = 1; k < n; ++k) ++children[trie.parent[k]];
  std::vector<int> leaves;
  for (int k = 1; k < n; ++k) {
    if (children[k] == 0 && trie.depth[k] >= 2) leaves.push_back(k);
  }
  std::sort(leaves.begin(), leaves.end(), [&](int a, int b) {
    return parse.uses[a] != parse.uses[b] ? parse.uses[a] < parse.uses[b] : a < b;
  });
  std::vector<std::vector<int>> best = parse.best;
  std::vector<size_t> codes(texts.size());
  for (size_t q = 0; q < texts.size(); ++q) codes[q] = parse.codes[q].size();
  std::vector<char> disabled(n, 0);
  std::vector<int> scratch, newCodes;
  std::vector<size_t> trial;
  bool changed = false;
  size_t work = 0;  // positions evaluated, for the budget
  for (int leaf : leaves) {
    if (parse.uses[leaf] > kExactMaxUses || work > kExactWorkBudget) break;
    std::string leafText = trie.text(leaf);
    disabled[leaf] = 1;
    long delta = -3;
    trial.clear();
    for (int q : usedBy[leaf]) {
      const std::string& text = texts[size_t(q)];
      size_t c = size_t(
          fewestCodesWithout(trie, text, disabled, best[size_t(q)], leafText, maxDepth, scratch, work));
      trial.push_back(c);
      delta += 16 * (long(recordsFor(c)) - long(recordsFor(codes[size_t(q)])));
    }
    if (delta >= 0) {
      disabled[leaf] = 0;
      continue;
    }
    changed = true;
    for (int q : usedBy[leaf]) {
      parseText(trie, texts[size_t(q)], newCodes, best[size_t(q)], &disabled);
      codes[size_t(q)] = newCodes.size();
      noteUses(size_t(q), newCodes);
    }
  }
  if (!changed) return false;
  std::vector<char> keep(n);
  for (int k = 0; k < n; ++k) keep[k] = !disabled[k];
  trie = trie.keepOnly(keep);
  return true;
}

}  // namespace authoring::settrie
