// Question set compression: compiling and decoding a generated 510-question
// set, and the stored size of every set beside gzip -9 and a plain LZW build.
//
//   bench_set_compression [SET_SOURCE...]
//
// Without arguments it measures content/sets/{AUD,BLW,THY,PRC}.set (those
// that exist) and the generated set. The generated set is an auditing set
// (section AUD, its modules), so its prose comes from a word chain learnt from
// the auditing sets read (their vocabulary and word sequences, recombined), or
// from all the sets read when none is an auditing set; only when none could be
// read does it fall back to words of random syllables, which are far more
// repetitive than real text.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/question_decoder.h"
#include "set_compile.h"
#include "set_encoder.h"

namespace {

using Clock = std::chrono::steady_clock;

// gzip -9 of data, with gzip's header and trailer (no file name).
size_t gzipSize(const std::string& data) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
  std::vector<unsigned char> out(deflateBound(&z, uLong(data.size())) + 64);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  size_t size = z.total_out;
  deflateEnd(&z);
  return size;
}

// A deterministic generator of plausible question text.
class Generator {
 public:
  explicit Generator(uint32_t seed) : state_(seed) {}
  uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  int below(int n) { return int(next() % uint32_t(n)); }
  // Zipf-like: small indexes far more often.
  int zipf(int n) {
    double u = (next() % 100000) / 100000.0;
    int k = int(n * u * u * u);
    return k < n ? k : n - 1;
  }
  const std::string& word() {
    static const std::vector<std::string> words = vocabulary();
    return words[size_t(zipf(int(words.size())))];
  }
  std::string sentence(int minWords, int maxWords) {
    static const char* const openers[] = {"Which of the following",
                                          "An auditor should",
                                          "Under the",
                                          "The entity",
                                          "A client",
                                          "In accordance with",
                                          "Generally accepted accounting principles",
                                          "The partnership",
                                          "For the year ended December 31,",
                                          "Management",
                                          "The engagement",
                                          "A company"};
    std::string s = openers[zipf(12)];
    int n = minWords + below(maxWords - minWords + 1);
    for (int i = 0; i < n; ++i) {
      s += ' ';
      if (below(40) == 0) {
        s += '*' + word() + '*';
      } else if (below(25) == 0) {
        s += '$' + std::to_string(1000 * (1 + below(900)));
      } else {
        s += word();
      }
      if (below(12) == 0 && i + 1 < n) s += ',';
    }
    s += below(5) == 0 ? "?" : ".";
    return s;
  }
  std::string paragraph(int sentences) {
    std::string p;
    for (int i = 0; i < sentences; ++i) p += (i ? " " : "") + sentence(5, 16);
    return p;
  }

 private:
  std::vector<std::string> vocabulary() {
    static const char* const common[] = {
        "the",          "of",         "and",          "to",          "a",
        "in",           "is",         "that",         "for",         "be",
        "by",           "an",         "are",          "as",          "not",
        "or",           "with",       "should",       "would",       "which",
        "on",           "its",        "auditor",      "financial",   "statements",
        "report",       "audit",      "internal",     "control",     "evidence",
        "client",       "entity",     "accounting",   "procedures",  "tax",
        "income",       "assets",     "liabilities",  "partnership", "corporation",
        "contract",     "sale",       "buyer",        "seller",      "agent",
        "principal",    "creditor",   "debtor",       "trust",       "estate",
        "gift",         "deduction",  "depreciation", "inventory",   "cost",
        "revenue",      "expense",    "cash",         "flows",       "equity",
        "stock",        "bonds",      "interest",     "lease",       "lessee",
        "lessor",       "deferred",   "current",      "year",        "prior",
        "period",       "material",   "misstatement", "risk",        "assessment",
        "sampling",     "testing",    "substantive",  "opinion",     "qualified",
        "unqualified",  "adverse",    "disclaimer",   "going",       "concern",
        "independence", "ethics",     "professional", "standards",   "generally",
        "accepted",     "principles", "recognized",   "measured",    "reported",
        "disclosed",    "required",   "likely",       "most",        "least",
        "correct",      "incorrect",  "because",      "since",       "however",
        "therefore",    "unless",     "only",         "when",        "if",
        "all",          "each",       "any",          "no"};
    std::vector<std::string> words(std::begin(common), std::end(common));
    static const char* const syllables[] = {
        "ac", "count", "ing", "re",   "ceiv", "able", "pro",  "vi", "sion", "con", "sol",  "i",   "dat", "ed",
        "ex", "pen",   "di",  "ture", "tion", "al",   "ment", "er", "un",   "der", "writ", "ten", "ly"};
    for (int i = 0; i < 2500; ++i) {
      std::string w;
      int n = 2 + below(3);
      for (int k = 0; k < n; ++k) w += syllables[zipf(27)];
      words.push_back(w);
    }
    return words;
  }
  uint32_t state_;
};

// The words of the delivered sets' question text, and per word the words
// that follow it there (in order of occurrence, with repeats), for a word
// chain that imitates real question prose without copying long passages.
class WordChain {
 public:
  void learn(const std::vector<std::string>& lines) {
    std::string previous;  // empty: the start of a sentence
    for (const std::string& line : lines) {
      std::istringstream words(line);
      for (std::string w; words >> w;) {
        if (!plain(w)) {
          previous.clear();
          continue;
        }
        size_t id = idOf(w);
        follow_[previous.empty() ? 0 : idOf(previous)].push_back(id);
        previous = endsSentence(w) ? std::string() : w;
      }
    }
  }
  // Every line of a set's questions and rationales.
  void learn(const authoring::SetSource& set) {
    for (const auto& q : set.questions) {
      learn(q.questionLines);
      for (const auto& block : q.rationaleLines) learn(block);
    }
  }
  bool empty() const { return follow_[0].empty(); }
  // A sentence of at most maxWords words, ended at the first word that ends
  // a sentence or with a full stop.
  std::string sentence(Generator& g, int maxWords) const {
    std::string s;
    size_t id = 0;
    for (int i = 0; i < maxWords; ++i) {
      const std::vector<size_t>& next = follow_[id].empty() ? follow_[0] : follow_[id];
      id = next[size_t(g.below(int(next.size())))];
      s += (i ? " " : "") + words_[id];
      if (endsSentence(words_[id])) return s;
    }
    return s + ".";
  }

 private:
  // Words of printable ASCII only, without the emphasis markup and the
  // letters that lay out the choices.
  static bool plain(const std::string& w) {
    if (w.size() == 2 && w[0] >= 'A' && w[0] <= 'D' && w[1] == '.') return false;
    for (unsigned char c : w) {
      if (c < 32 || c > 126 || c == '*' || c == '|') return false;
    }
    return true;
  }
  static bool endsSentence(const std::string& w) {
    char c = w.back();
    return c == '.' || c == '?' || c == '!' || c == ':';
  }
  size_t idOf(const std::string& w) {
    auto [at, added] = ids_.emplace(w, words_.size());
    if (added) {
      words_.push_back(w);
      follow_.emplace_back();
    }
    return at->second;
  }
  std::map<std::string, size_t> ids_{{"", 0}};
  std::vector<std::string> words_{""};
  std::vector<std::vector<size_t>> follow_{{}};
};

// Questions of word-chain prose learnt from delivered sets, about as long
// as theirs: stems of one to four sentences, short choices, rationales of one
// to three sentences.
std::string chainSet(const WordChain& chain, int questions) {
  static const char* const modules[] = {"RESP", "IC", "EVID", "REPT", "AUDS", "EDP"};
  Generator g(12345);
  std::ostringstream s;
  s << "title: Generated Auditing Review\nsection: AUD\ndictionary: GENDICT\n\n";
  auto paragraph = [&](int sentences) {
    std::string p;
    for (int i = 0; i < sentences; ++i) p += (i ? " " : "") + chain.sentence(g, 30);
    return p;
  };
  for (int q = 0; q < questions; ++q) {
    s << "question\nmodule: " << modules[g.below(6)] << "\narea: " << 1 + g.below(13)
      << "\nsubtopic: none\nkey: " << char('A' + g.below(4)) << "\nstem:\n"
      << paragraph(1 + g.below(4)) << "\n";
    for (char c = 'A'; c <= 'D'; ++c)
      s << "choice " << c << ":\n" << chain.sentence(g, 3 + g.below(12)) << "\n";
    for (char c = 'A'; c <= 'D'; ++c) s << "rationale " << c << ":\n" << paragraph(1 + g.below(3)) << "\n";
    s << "end\n\n";
  }
  return s.str();
}

// The old stand-in, used only when no delivered set could be read: words of
// random syllables after a short list of common ones.
std::string syllableSet(int questions) {
  static const char* const modules[] = {"RESP", "IC", "EVID", "REPT", "AUDS", "EDP"};
  Generator g(12345);
  std::ostringstream s;
  s << "title: Generated Auditing Review\nsection: AUD\ndictionary: GENDICT\n\n";
  for (int q = 0; q < questions; ++q) {
    s << "question\nmodule: " << modules[g.below(6)] << "\narea: " << 1 + g.below(13)
      << "\nsubtopic: none\nkey: " << char('A' + g.below(4)) << "\nstem:\n"
      << g.paragraph(1 + g.below(3)) << "\n";
    for (char c = 'A'; c <= 'D'; ++c) s << "choice " << c << ":\n" << g.sentence(3, 12) << "\n";
    for (char c = 'A'; c <= 'D'; ++c) {
      s << "rationale " << c << ":\n"
        << "Choice \"" << c << "\" is " << (g.below(4) ? "incorrect" : "correct") << ". "
        << g.paragraph(1 + g.below(3)) << "\n";
    }
    s << "end\n\n";
  }
  return s.str();
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Decodes every question of a compiled set; returns the number that decoded.
int decodeAll(const authoring::CompiledSet& set) {
  formats::QuestionDecoder decoder;
  decoder.setDictionary(set.dictionary.data(), set.dictionary.size(), int(set.encoded.entries.size()));
  int ok = 0;
  for (int record : set.textRecords) {
    formats::MemoryRecordSource source(set.questions.data(), set.questions.size(), record);
    if (decoder.decodeQuestion(source, nullptr) == formats::DecodeError::none) ++ok;
  }
  return ok;
}

void report(const std::string& name, const authoring::CompiledSet& set, double compileMs) {
  std::string whole;
  size_t perQuestion = 0;
  std::vector<std::string> texts;
  for (const auto& q : set.source.questions) {
    texts.push_back(authoring::questionPlainText(q));
    whole += texts.back();
    perQuestion += gzipSize(texts.back());
  }
  size_t stored = authoring::storedBytes(set.encoded);
  size_t gzWhole = gzipSize(whole);
  size_t lzw = authoring::storedBytes(authoring::lzwGreedyEncode(texts));
  std::printf("%-10s %4zu questions %8zu text  %6zu entries  %8zu stored (%.1f ms)\n", name.c_str(),
              set.source.questions.size(), whole.size(), set.encoded.entries.size(), stored, compileMs);
  std::printf("           gzip -9 whole %8zu  ratio %.3f (goal <= 1.45)\n", gzWhole,
              double(stored) / gzWhole);
  std::printf("           gzip -9 per question %8zu  ratio %.3f (goal <= 1.00)\n", perQuestion,
              double(stored) / perQuestion);
  std::printf("           LZW greedy build %8zu  ratio %.3f (goal <= 0.70)\n", lzw, double(stored) / lzw);
}

bool compileFile(const std::string& path, authoring::CompiledSet& set, double& ms) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto start = Clock::now();
  if (!authoring::compileSet(text.str(), path, {}, set, error)) {
    std::printf("%s\n", error.c_str());
    return false;
  }
  ms = msSince(start);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  WordChain auditing, all;
  for (int i = 1; i < argc; ++i) paths.push_back(argv[i]);
  if (paths.empty()) {
    for (const char* s : {"AUD", "BLW", "THY", "PRC"}) {
      paths.push_back(std::string(EXAMORA_SOURCE_DIR) + "/content/sets/" + s + ".set");
    }
  }
  for (const auto& path : paths) {
    authoring::CompiledSet set;
    double ms = 0;
    if (!compileFile(path, set, ms)) {
      std::printf("%s: skipped\n", path.c_str());
      continue;
    }
    report(path.substr(path.find_last_of('/') + 1), set, ms);
    all.learn(set.source);
    if (set.source.section == "AUD") auditing.learn(set.source);
  }

  const WordChain& chain = auditing.empty() ? all : auditing;
  std::string source = chain.empty() ? syllableSet(510) : chainSet(chain, 510);
  std::printf("\ngenerated set: %s\n",
              chain.empty()             ? "syllable words (no set read)"
              : auditing.empty() ? "word chain of all the sets read (no auditing set)"
                                 : "word chain of the auditing sets read");
  authoring::CompiledSet set;
  std::string error;
  double best = 1e18;
  for (int run = 0; run < 3; ++run) {
    auto start = Clock::now();
    if (!authoring::compileSet(source, "generated.set", {}, set, error)) {
      std::printf("generated set: %s\n", error.c_str());
      return 1;
    }
    best = std::min(best, msSince(start));
  }
  auto start = Clock::now();
  int decoded = 0;
  const int rounds = 20;
  for (int r = 0; r < rounds; ++r) decoded = decodeAll(set);
  double decodeMs = msSince(start) / rounds;
  std::printf("generated: compile %.1f ms (best of 3), decode all %d questions %.2f ms\n", best, decoded,
              decodeMs);
  report("generated", set, best);
  return decoded == int(set.textRecords.size()) ? 0 : 1;
}
