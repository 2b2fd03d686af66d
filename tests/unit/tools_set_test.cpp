// examora-make set: question set sources compiled into the four files, read
// back through the decoder, and refused with file:line messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands.h"
#include "formats/catalogue.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "formats/status_file.h"
#include "set_compile.h"
#include "set_dictionary_search.h"
#include "set_inspect.h"
#include "set_layout.h"

namespace {

using authoring::CompiledSet;
using authoring::SetOptions;

const char kSource[] = R"(# A small set
title: Business Law Test Set
section: BLW
dictionary: TESTDICT

question
module: AGEN
area: AGENCY
subtopic: LIAB PRNPL
key: B
stem:
Which of the following is *most likely* to be
performed first?

A second paragraph with an @ sign.
choice A:
Planning
choice B:
Supervision of the assistants who work on the engagement and the review of the
working papers that the engagement team prepares
choice C:
Testing
choice D:
Reporting
rationale A:
Planning comes first.
rationale B:
Correct.
rationale C:
Testing later.
rationale D:
Reporting last.
end

question
module: 7
area: 2
subtopic: none
key: d
stem:
  Kept   as it is
choice A:
a
choice B:
b
choice C:
c
choice D:
d
rationale D:
why d
rationale C:
why c
rationale B:
why b
rationale A:
why a
end
)";

const char S = formats::kHighlightSwitch;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

int lineOf(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  return at == std::string::npos ? -1 : int(std::count(text.begin(), text.begin() + long(at), '\n')) + 1;
}

CompiledSet compiled(const std::string& source, const SetOptions& options = {}) {
  CompiledSet set;
  std::string error;
  EXPECT_TRUE(authoring::compileSet(source, "t.set", options, set, error)) << error;
  return set;
}

// Decodes question q of a compiled set from its own files.
formats::DecodeError decodeQuestion(const CompiledSet& set, size_t q, formats::QuestionDecoder& decoder,
                                    std::vector<std::string>& lines) {
  decoder.setDictionary(set.dictionary.data(), set.dictionary.size(), int(set.encoded.entries.size()));
  formats::MemoryRecordSource source(set.questions.data(), set.questions.size(), set.textRecords[q]);
  lines.clear();
  return decoder.decodeQuestion(source, [&](const std::string& l) { lines.push_back(l); });
}

// Whether question q decodes from the set's own files into its laid-out
// question lines and exactly one block of its lines per letter.
testing::AssertionResult decodesToItsText(const CompiledSet& set, size_t q,
                                          formats::QuestionDecoder& decoder) {
  std::vector<std::string> lines;
  formats::DecodeError error = decodeQuestion(set, q, decoder, lines);
  if (error != formats::DecodeError::none) {
    return testing::AssertionFailure() << "decode error " << int(error);
  }
  const auto& want = set.source.questions[q];
  if (lines != want.questionLines) return testing::AssertionFailure() << "question part differs";
  for (int b = 0; b < 4; ++b) {
    char letter = char('A' + b);
    if (decoder.blockCount(letter) != 1) return testing::AssertionFailure() << "blocks " << letter;
    std::vector<std::string> got;
    for (int i = 1; i <= decoder.rationaleLineCount(letter); ++i)
      got.push_back(decoder.rationaleLine(letter, i));
    if (got != want.rationaleLines[size_t(b)]) return testing::AssertionFailure() << "rationale " << letter;
  }
  return testing::AssertionSuccess();
}

TEST(ToolsSetCompile, LaysOutTheQuestionPartAndTheBlocks) {
  CompiledSet set = compiled(kSource);
  ASSERT_EQ(set.source.questions.size(), 2u);
  const auto& q1 = set.source.questions[0];
  const std::vector<std::string> expected = {
      std::string("Which of the following is ") + S + "most likely" + S + " to be performed first?",
      "",
      "A second paragraph with an @@ sign.",
      "",
      "A. Planning",
      "B. Supervision of the assistants who work on the engagement and the review of",
      "   the working papers that the engagement team prepares",
      "C. Testing",
      "D. Reporting",
  };
  EXPECT_EQ(q1.questionLines, expected);
  EXPECT_EQ(q1.rationaleLines[0], std::vector<std::string>{"Planning comes first."});
  const auto& q2 = set.source.questions[1];
  EXPECT_EQ(q2.questionLines[0], "  Kept   as it is");
  EXPECT_EQ(q2.rationaleLines[3], std::vector<std::string>{"why d"});
}

TEST(ToolsSetCompile, RoundTripsThroughTheDecoder) {
  CompiledSet set = compiled(kSource);
  formats::QuestionDecoder decoder;
  for (size_t q = 0; q < set.source.questions.size(); ++q)
    EXPECT_TRUE(decodesToItsText(set, q, decoder)) << q;
}

TEST(ToolsSetCompile, WritesAFreshStatusAndItsCatalogueEntry) {
  CompiledSet set = compiled(kSource);
  formats::StatusFile status;
  std::string error;
  ASSERT_TRUE(formats::decodeStatus(set.status.data(), set.status.size(), status, error)) << error;
  const formats::QuestionRecord& r1 = status.questions[0];
  EXPECT_EQ(r1.module, 13);   // AGEN
  EXPECT_EQ(r1.area, 15);     // BLW local 2
  EXPECT_EQ(r1.subtopic, 2);  // LIAB PRNPL
  EXPECT_EQ(r1.key, 'B');
  const formats::QuestionRecord& r2 = status.questions[1];
  EXPECT_EQ(r2.module, 7);
  EXPECT_EQ(r2.area, 15);
  EXPECT_EQ(r2.subtopic, 0);
  EXPECT_EQ(r2.key, 'D');
  for (int i = 0; i < 2; ++i) {
    const formats::QuestionRecord& r = status.questions[size_t(i)];
    EXPECT_EQ(r.answer, 'E');
    EXPECT_EQ(r.mark, ' ');
    EXPECT_EQ(r.correct, 0);
    EXPECT_EQ(r.examTaken, 0);
    EXPECT_EQ(r.timeSpent.hours + r.timeSpent.minutes + r.timeSpent.seconds + r.timeSpent.hundredths, 0);
    EXPECT_EQ(r.number, i + 1);
    EXPECT_EQ(r.originalNumber, i + 1);
    EXPECT_EQ(r.textRecord, set.textRecords[size_t(i)]);
  }
  EXPECT_EQ(set.textRecords[0], 0);
  EXPECT_GT(set.textRecords[1], 0);
  EXPECT_EQ(status.questions[2].number, 0);  // records behind the count stay empty
  EXPECT_EQ(status.examMode, 0);
  EXPECT_EQ(status.aicpaView, 0);
  EXPECT_EQ(status.shuffled, 0);
  EXPECT_FALSE(status.moduleIncluded.has(0));
  for (int m = 1; m <= 44; ++m) EXPECT_TRUE(status.moduleIncluded.has(m)) << m;
  EXPECT_FALSE(status.moduleIncluded.has(45));
  for (int a = 1; a <= 17; ++a) EXPECT_TRUE(status.sectionAreaIncluded[1].has(a)) << a;
  EXPECT_FALSE(status.sectionAreaIncluded[1].has(0));
  EXPECT_FALSE(status.sectionAreaIncluded[1].has(18));
  for (int s : {0, 2, 3}) EXPECT_EQ(status.sectionAreaIncluded[size_t(s)], formats::BitSet{}) << s;

  ASSERT_EQ(set.catalogue.size(), size_t(formats::kCatalogueRecordSize));
  formats::CatalogueEntry entry = formats::decodeCatalogueEntry(set.catalogue.data());
  EXPECT_EQ(entry.setTitle, "Business Law Test Set");
  EXPECT_EQ(entry.sectionCode, "BLW");
  EXPECT_EQ(entry.dictFileName, "TESTDICT");
  EXPECT_EQ(entry.dictEntryCount, int(set.encoded.entries.size()));
  EXPECT_EQ(entry.questionCount, 2);
  EXPECT_EQ(set.dictionary.size(), size_t(formats::dictBlocks(entry.dictEntryCount)) * 128);
  EXPECT_EQ(set.questions.size() % 16, 0u);
}

int separatorsOf(const CompiledSet& set, uint16_t code) {
  std::string text = authoring::codeText(set.encoded, code);
  return int(std::count(text.begin(), text.end(), '\r') + std::count(text.begin(), text.end(), '|'));
}

// A set of n small questions whose texts differ.
std::string manyQuestions(int n, int stemSentences = 1) {
  std::string s = "title: Many\nsection: THY\ndictionary: MANY\n";
  for (int i = 0; i < n; ++i) {
    s += "question\nmodule: " + std::to_string(1 + i % 44) + "\narea: " + std::to_string(1 + i % 76) +
         "\nkey: A\nstem:\n";
    for (int k = 0; k < stemSentences; ++k) {
      s += "Question " + std::to_string(i) + " asks about the *treatment* of item " +
           std::to_string(i * 7 + k) + " under the standards of period " + std::to_string(k) + ". ";
    }
    s += "\n";
    for (char c = 'A'; c <= 'D'; ++c)
      s += std::string("choice ") + c + ":\nAnswer " + c + std::to_string(i) + "\n";
    for (char c = 'A'; c <= 'D'; ++c) {
      s += std::string("rationale ") + c + ":\nBecause choice " + c + " is what it is for " +
           std::to_string(i) + ".\n";
    }
    s += "end\n";
  }
  return s;
}

TEST(ToolsSetCompile, DictionaryStaysWithinTheFormatAndTheOutputIsDeterministic) {
  // Large enough (over 200,000 characters) for the encoder to use its threads.
  std::string source = manyQuestions(500, 5);
  ASSERT_GT(source.size(), 300000u);
  CompiledSet a = compiled(source), b = compiled(source);
  EXPECT_EQ(a.dictionary, b.dictionary);
  EXPECT_EQ(a.questions, b.questions);
  const auto& entries = a.encoded.entries;
  ASSERT_LE(entries.size(), size_t(formats::kMaxDictEntries));
  for (size_t k = 0; k < entries.size(); ++k) {
    ASSERT_LT(entries[k].prefix, entries.size()) << k;
    // Every code's text: at most 256 characters, at most two separators.
    ASSERT_LE(authoring::codeText(a.encoded, uint16_t(k)).size(), 256u);
    ASSERT_LE(separatorsOf(a, uint16_t(k)), 2) << k;
  }
  // Codes with two separators (the texts recur enough to use some) leave the
  // decoder at most one line behind, and never at the end: each call for a
  // line takes one code when it is behind, else codes up to a separator.
  int doubles = 0;
  for (const auto& codes : a.encoded.questionCodes) {
    int behind = 0;
    for (uint16_t code : codes) {
      int s = separatorsOf(a, code);
      doubles += s == 2;
      behind += behind > 0 ? s - 1 : std::max(s - 1, 0);
      ASSERT_GE(behind, 0);
      ASSERT_LE(behind, 1);
    }
    EXPECT_EQ(behind, 0);
  }
  EXPECT_GT(doubles, 0);
  formats::QuestionDecoder decoder;
  for (size_t q = 0; q < a.source.questions.size(); ++q) {
    std::vector<std::string> lines;
    ASSERT_EQ(decodeQuestion(a, q, decoder, lines), formats::DecodeError::none) << q;
    EXPECT_EQ(lines, a.source.questions[q].questionLines) << q;
  }
  // Each question reads exactly its own records, so the last one ends at the
  // end of the file.
  for (size_t q = 0; q < a.textRecords.size(); ++q) {
    formats::MemoryRecordSource source(a.questions.data(), a.questions.size(), a.textRecords[q]);
    ASSERT_EQ(decoder.decodeQuestion(source, nullptr), formats::DecodeError::none);
    size_t end = q + 1 < a.textRecords.size() ? size_t(a.textRecords[q + 1]) : a.questions.size() / 16;
    EXPECT_EQ(size_t(source.nextRecord()), end) << q;
  }
}

TEST(ToolsSetCompile, SmallerSetsAlsoDecodeExactlyAndDeterministically) {
  // Under 300,000 characters, where the encoder also tries its exact moves.
  std::string source = manyQuestions(120, 3);
  CompiledSet a = compiled(source), b = compiled(source);
  ASSERT_LT(source.size(), 200000u);
  EXPECT_EQ(a.dictionary, b.dictionary);
  EXPECT_EQ(a.questions, b.questions);
  formats::QuestionDecoder decoder;
  for (size_t q = 0; q < a.source.questions.size(); ++q) EXPECT_TRUE(decodesToItsText(a, q, decoder)) << q;
}

TEST(ToolsSetCompile, TextsOfManyShortLinesDecodeExactly) {
  // Tiny choices and rationales from a few words put separators close
  // together, so codes with two of them (and the decoder falling a line
  // behind) are common; a table in the stem adds kept lines.
  static const char* const words[] = {"yes", "no", "Yes.", "No.", "void", "valid", "A", "B", "none"};
  uint32_t state = 7;
  auto pick = [&]() {
    state = state * 1103515245u + 12345u;
    return words[(state >> 16) % 9];
  };
  std::string s = "title: Short\nsection: BLW\ndictionary: SHORT\n";
  for (int i = 0; i < 150; ++i) {
    s += "question\nmodule: CONT\narea: 1\nkey: B\nstem:\nIs it " + std::string(pick()) +
         "?\n  Row " + std::to_string(i % 7) + "   " + pick() + "\n  Row x   " + pick() + "\n";
    for (char c = 'A'; c <= 'D'; ++c) s += std::string("choice ") + c + ":\n" + pick() + "\n";
    for (char c = 'A'; c <= 'D'; ++c) s += std::string("rationale ") + c + ":\n" + pick() + "\n";
    s += "end\n";
  }
  CompiledSet a = compiled(s);  // the compiler decodes every question back itself
  ASSERT_EQ(a.source.questions.size(), 150u);
  formats::QuestionDecoder decoder;
  int doubles = 0;
  for (size_t q = 0; q < a.source.questions.size(); ++q) {
    EXPECT_TRUE(decodesToItsText(a, q, decoder)) << q;
    for (uint16_t code : a.encoded.questionCodes[q]) doubles += separatorsOf(a, code) == 2;
  }
  EXPECT_GT(doubles, 0);  // the case this test is for
}

TEST(ToolsSetEncoder, ExactMovesAddRecurringPhrasesDropUnusedLeavesAndKeepTheRules) {
  using namespace authoring::settrie;
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i)
    texts.push_back("the cost of the asset " + std::to_string(i) + "\r|A\rtheir cost|");
  Trie trie;
  for (const auto& t : texts) {
    for (unsigned char c : t) {
      if (trie.rootChild[c] < 0) trie.add(kRoot, c);
    }
  }
  const int singles = trie.size() - 1;
  trie.add(trie.rootChild['h'], 'r');  // "hr": never in the texts
  ParseResult before = parseAll(trie, texts);
  for (int limit : {singles + 4, singles + 400}) {
    Trie refined = trie;
    ASSERT_TRUE(refineExactly(refined, texts, before, limit, 100000000));
    ParseResult after = parseAll(refined, texts);
    EXPECT_LT(after.cost(refined), before.cost(trie)) << limit;
    EXPECT_LE(refined.size() - 1, limit);
    int hr = refined.child(refined.rootChild['h'], 'r');
    EXPECT_LT(hr, 0) << "an entry no text uses stays";
    for (int k = 1; k < refined.size(); ++k) EXPECT_LE(refined.separators[k], 2) << refined.text(k);
  }
  // With room, the recurring pairs of single characters become entries:
  // more than a third fewer codes.
  Trie roomy = trie;
  refineExactly(roomy, texts, before, singles + 400, 100000000);
  EXPECT_LT(parseAll(roomy, texts).codeCount * 3, before.codeCount * 2);
}

TEST(ToolsSetEncoder, EntriesWithTwoSeparatorsKeepTheDecoderAtMostALineBehind) {
  using namespace authoring::settrie;
  Trie trie;
  for (unsigned char c : std::string("kzB\r|")) trie.add(kRoot, c);
  int node = trie.rootChild['|'];
  node = trie.add(node, 'B');
  trie.add(node, '\r');  // "|B\r": two separators
  int zz = trie.add(trie.rootChild['z'], 'z');
  trie.add(zz, '|');  // "zz|"
  // After "|B\r" the decoder is a line behind until a code without a
  // separator; it may not be behind at the end, nor two lines behind.
  struct Case {
    std::string text;
    std::vector<std::string> codes;
  } cases[] = {
      {"k|B\rz|", {"k", "|B\r", "z", "|"}},        // caught up by "z"
      {"k|B\rzz|z|", {"k", "|B\r", "zz|", "z", "|"}},  // still behind after "zz|"
      {"k|B\rzz|", {"k", "|B\r", "zz", "|"}},      // "zz|" would end behind
      {"k|B\r", {"k", "|B", "\r"}},
      {"k|B\r|B\rz|", {"k", "|B\r", "|B", "\r", "z", "|"}},  // never two lines behind
  };
  for (const Case& c : cases) {
    std::vector<int> codes, best;
    parseText(trie, c.text, codes, best);
    std::vector<std::string> texts;
    for (int n : codes) texts.push_back(trie.text(n));
    EXPECT_EQ(texts, c.codes) << c.text;
    EXPECT_EQ(fewestCodes(best), int(c.codes.size())) << c.text;
  }
}

TEST(ToolsSetLayout, LinesFitTheScreenRules) {
  using authoring::BodyLine;
  using authoring::LayoutStyle;
  std::vector<std::string> lines;
  int errorLine = 0;
  std::string error;
  // 76 shown characters ending with a switch would lose the switch on screen.
  std::string text = "*" + std::string(30, 'a') + " " + std::string(45, 'b') + "* c";
  ASSERT_TRUE(authoring::layoutBody({{1, text}}, LayoutStyle{}, lines, errorLine, error)) << error;
  EXPECT_EQ(lines, (std::vector<std::string>{S + std::string(30, 'a'), std::string(45, 'b') + S + " c"}));
  // Without switches 78 columns fit; '@' is stored twice and counts twice.
  std::string w78 = std::string(40, 'x') + " " + std::string(37, 'y');
  ASSERT_TRUE(authoring::layoutBody({{1, w78}}, LayoutStyle{}, lines, errorLine, error));
  EXPECT_EQ(lines, std::vector<std::string>{w78});
  std::string withAt = std::string(40, 'x') + " @" + std::string(36, 'y');
  ASSERT_TRUE(authoring::layoutBody({{1, withAt}}, LayoutStyle{}, lines, errorLine, error));
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(40, 'x'), "@@" + std::string(36, 'y')}));
  EXPECT_EQ(authoring::shownColumns(lines[1]), 37);
  // A word longer than a line is broken; \* is an asterisk.
  ASSERT_TRUE(authoring::layoutBody({{1, std::string(100, 'z') + " \\*"}}, LayoutStyle{"A. ", "   ", 78},
                                    lines, errorLine, error));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"A. " + std::string(75, 'z'), "   " + std::string(25, 'z') + " *"}));
  // Paragraph breaks: one blank line, none at the ends.
  ASSERT_TRUE(authoring::layoutBody({{1, ""}, {2, "one"}, {3, ""}, {4, ""}, {5, "two"}, {6, ""}},
                                    LayoutStyle{}, lines, errorLine, error));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two"}));
}

TEST(ToolsSetLayout, RationaleLinesKeepToTheRationaleWindow) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += (i % 7 == 3 ? "*word*" : "wording") + std::string(" ");
  std::string source = replaced(kSource, "Planning comes first.", words);
  CompiledSet set = compiled(source);
  const auto& block = set.source.questions[0].rationaleLines[0];
  ASSERT_GT(block.size(), 3u);
  for (const std::string& line : block) {
    EXPECT_LE(authoring::shownColumns(line), 77) << line;
    EXPECT_LE(line.size(), 78u);
    if (line.find(S) != std::string::npos) {
      EXPECT_LE(authoring::shownColumns(line), 76) << line;
    }
  }
}

struct Refusal {
  const char* name;
  std::string from, to;
  std::string message;  // expected after "t.set:LINE: "
  std::string at;       // text on the expected line of the changed source
};

TEST(ToolsSetCompile, RefusesBadSourcesWithFileAndLine) {
  std::string rationale23;
  for (int i = 0; i < 12; ++i) rationale23 += "Line " + std::to_string(i) + ".\n\n";
  std::string stem20;
  for (int i = 0; i < 10; ++i) stem20 += "Para " + std::to_string(i) + ".\n\n";
  const std::vector<Refusal> cases = {
      {"long question part", "performed first?\n", "performed first?\n\n" + stem20,
       "the question part has 29 lines, at most 22", "question\nmodule: AGEN"},
      {"long rationale", "Planning comes first.\n", rationale23, "rationale A has 23 lines, at most 22",
       "rationale A:"},
      {"missing choice", "choice C:\nTesting\n", "", "question has no choice C", "question\nmodule: AGEN"},
      {"repeated choice", "choice C:\nTesting", "choice B:\nTesting", "choice B given twice",
       "choice B:\nTesting"},
      {"missing rationale", "rationale D:\nReporting last.\n", "", "question has no rationale D",
       "question\nmodule: AGEN"},
      {"repeated rationale", "rationale C:\nTesting", "rationale A:\nTesting", "rationale A given twice",
       "rationale A:\nTesting"},
      {"bad choice letter", "choice C:", "choice E:", "bad choice letter 'E' (A, B, C or D)", "choice E:"},
      {"bad key letter", "key: B", "key: E", "bad key letter 'E' (A, B, C or D)", "key: E"},
      {"unknown module code", "module: AGEN", "module: XXXX", "unknown module 'XXXX'", "module: XXXX"},
      {"unknown module number", "module: 7", "module: 45", "unknown module '45'", "module: 45"},
      {"area of another section", "area: AGENCY", "area: GENL CNCPT",
       "unknown area 'GENL CNCPT' of section BLW", "area: GENL"},
      {"area number too high", "area: 2", "area: 18", "unknown area '18' of section BLW", "area: 18"},
      {"sub-topic of another area", "subtopic: LIAB PRNPL", "subtopic: MISC",
       "unknown sub-topic 'MISC' of area AGENCY", "subtopic: MISC"},
      {"sub-topic number too high", "subtopic: LIAB PRNPL", "subtopic: 5",
       "unknown sub-topic '5' of area AGENCY", "subtopic: 5"},
      {"bar in the text", "Testing\n", "Test|ing\n", "'|' cannot be used in the text", "Test|ing"},
      {"carriage return in the text", "Testing\n", "Test\ring\n", "a carriage return in the text",
       "Test\ring"},
      {"no code page 437 form", "Testing\n", "Test\xE2\x82\xAC\n", "'\xE2\x82\xAC' has no code page 437 form",
       "Test\xE2\x82\xAC"},
      {"switch character", "Testing\n", "Test\xE2\x98\xBB\n", "character 2 is the highlight switch",
       "Test\xE2\x98\xBB"},
      {"tab", "Testing\n", "Test\ting\n", "a tab in the text", "Test\ting"},
      {"unclosed emphasis", "*most likely*", "*most likely", "unclosed *emphasis*", "*most likely"},
      {"at sign on an emphasis line", "performed first?", "performed @ first?",
       "'@' cannot be shown on a line with *emphasis*", "performed @"},
      {"kept line too wide", "  Kept   as it is", "  " + std::string(77, 'k'),
       "line is wider than 78 columns", "  kkk"},
      {"question without end", "why a\nend\n", "why a\n", "question without end", "question\nmodule: 7"},
      {"missing title", "title: Business Law Test Set\n", "", "missing title: before the first question",
       "question\nmodule: AGEN"},
      {"long title", "title: Business Law Test Set", "title: " + std::string(61, 'T'),
       "the title is longer than 60 characters", "title:"},
      {"unknown section", "section: BLW", "section: blw", "unknown section 'blw' (AUD, BLW, THY or PRC)",
       "section:"},
      {"bad dictionary name", "dictionary: TESTDICT", "dictionary: TEST.DIK",
       "the dictionary name must be 1 to 8 letters, digits or _", "dictionary:"},
      {"empty choice", "choice A:\nPlanning\n", "choice A:\n\n", "choice A is empty", "choice A:"},
      {"stray line", "key: B\n", "key: B\nhello\n", "expected a field", "hello"},
  };
  for (const Refusal& c : cases) {
    std::string source = replaced(kSource, c.from, c.to);
    CompiledSet set;
    std::string error;
    EXPECT_FALSE(authoring::compileSet(source, "t.set", {}, set, error)) << c.name;
    std::string want = "t.set:" + std::to_string(lineOf(source, c.at)) + ": " + c.message;
    EXPECT_EQ(error.substr(0, want.size()), want) << c.name;
  }
}

TEST(ToolsSetCompile, RefusesMoreThan510QuestionsAndHonoursTheLineOption) {
  std::string source = manyQuestions(511);
  CompiledSet set;
  std::string error;
  EXPECT_FALSE(authoring::compileSet(source, "t.set", {}, set, error));
  size_t at = 0;
  for (int i = 0; i < 511; ++i) at = source.find("question\n", at) + 1;
  int line = int(std::count(source.begin(), source.begin() + long(at - 1), '\n')) + 1;
  EXPECT_EQ(error, "t.set:" + std::to_string(line) + ": more than 510 questions");
  EXPECT_TRUE(authoring::compileSet(manyQuestions(510), "t.set", {}, set, error)) << error;
  EXPECT_EQ(set.source.questions.size(), 510u);
  // The first question part of kSource has 9 lines.
  EXPECT_TRUE(authoring::compileSet(kSource, "t.set", SetOptions{9}, set, error)) << error;
  EXPECT_FALSE(authoring::compileSet(kSource, "t.set", SetOptions{8}, set, error));
  EXPECT_EQ(error, "t.set:" + std::to_string(lineOf(kSource, "question\nmodule: AGEN")) +
                       ": the question part has 9 lines, at most 8");
}

class ToolsSetCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tools_set_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::filesystem::path dir_;
};

TEST_F(ToolsSetCommand, WritesTheFourFilesThatVerifyAndDump) {
  std::string src = write("law.set", kSource);
  std::string out = (dir_ / "disk").string();
  ASSERT_EQ(authoring::setCommand({src, out}), 0);
  CompiledSet set = compiled(kSource);
  for (const char* name : {"BLW.SST", "BLW.QS", "TESTDICT.DIK", "BLW.cat"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_ / "disk" / name)) << name;
  }
  EXPECT_EQ(std::filesystem::file_size(dir_ / "disk" / "BLW.SST"), 12411u);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "disk" / "BLW.QS"), set.questions.size());
  int entries = int(set.encoded.entries.size());
  std::string qs = (dir_ / "disk" / "BLW.QS").string(), dik = (dir_ / "disk" / "TESTDICT.DIK").string();
  std::string problems;
  EXPECT_TRUE(authoring::verifyQuestionSet(qs, dik, entries, set.textRecords, problems)) << problems;

  FILE* dump = std::tmpfile();
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ(authoring::dumpQuestionSet(qs, dik, entries, dump), 0);
  std::rewind(dump);
  std::string text;
  for (int c; (c = std::fgetc(dump)) != EOF;) text += char(c);
  std::fclose(dump);
  EXPECT_NE(text.find("question 2 at record " + std::to_string(set.textRecords[1])), std::string::npos)
      << text;
  EXPECT_NE(text.find("  Which of the following is *most likely* to be performed first?"), std::string::npos);
  EXPECT_NE(text.find("rationale D\n  why d"), std::string::npos);

  // A damaged code and a short dictionary are reported.
  std::vector<uint8_t> bytes = set.questions;
  bytes[0] = bytes[1] = 0xFF;
  std::string badQs = write("bad.QS", std::string(bytes.begin(), bytes.end()));
  std::string shortDik = write("short.DIK", std::string(set.dictionary.begin(), set.dictionary.begin() + 10));
  problems.clear();
  EXPECT_FALSE(authoring::verifyQuestionSet(badQs, dik, entries, set.textRecords, problems));
  EXPECT_NE(problems.find("question 1 (record 0): a code beyond the dictionary"), std::string::npos)
      << problems;
  problems.clear();
  EXPECT_FALSE(authoring::verifyQuestionSet(qs, shortDik, entries, set.textRecords, problems));
  EXPECT_NE(problems.find("the program reads"), std::string::npos) << problems;
}

TEST_F(ToolsSetCommand, RefusalsWriteNothing) {
  std::string src = write("bad.set", replaced(kSource, "key: B", "key: Q"));
  std::string out = (dir_ / "disk").string();
  EXPECT_EQ(authoring::setCommand({src, out}), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "disk"));
  EXPECT_EQ(authoring::setCommand({src}), 2);
  EXPECT_EQ(authoring::setCommand({src, out, "--max-question-lines", "23"}), 2);
  EXPECT_EQ(authoring::setCommand({(dir_ / "missing.set").string(), out}), 1);
  std::string good = write("good.set", kSource);
  EXPECT_EQ(authoring::setCommand({good, out, "--max-question-lines", "8"}), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "disk"));
  EXPECT_EQ(authoring::setCommand({good, out, "--max-question-lines", "9"}), 0);
}

}  // namespace
