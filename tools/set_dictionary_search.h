// Searching for a good dictionary: pruning entries that do not pay, adding
// frequent pairs, and trying the last leaves exactly.
#pragma once
#include <string>
#include <vector>

#include "set_trie.h"

namespace authoring::settrie {

// Drops, for every leaf, the deepest part of its tail whose entries do not pay
// for their 3 bytes by the codes they save. Returns whether anything went.
bool pruneTails(Trie& trie, const ParseResult& parse);

// Removes the leaves that save least until at most limit nodes (besides the
// root) remain; single characters always stay.
void cutToLimit(Trie& trie, const ParseResult& parse, int limit);

// Adds the phrases of frequent adjacent code pairs whose joining saves more
// than the entries it needs, while the trie holds fewer than room nodes.
// Returns whether anything was added.
bool addPairs(Trie& trie, const ParseResult& parse, int room);

// Exact moves on the trie: enables the phrases of recurring adjacent code
// pairs and the used entries extended by a recurring next character (with the
// entries they need), and disables leaves, each when the codes it saves or
// costs, counted by parsing the texts that hold it, make it pay for its 3
// bytes. Keeps at most limit nodes (besides the root), single characters and
// at most one separator per entry. Stops after a few rounds or once about
// workBudget text positions were evaluated. Returns whether anything changed.
bool refineExactly(Trie& trie, const std::vector<std::string>& texts, const ParseResult& parse, int limit,
                   size_t workBudget);

// Tries the least used leaves one by one: a leaf goes when the questions that
// use it still fit in as many records, or in so few more that its 3 bytes
// outweigh them. Returns whether anything went.
bool dropLeavesExactly(Trie& trie, const std::vector<std::string>& texts, const ParseResult& parse);

}  // namespace authoring::settrie
