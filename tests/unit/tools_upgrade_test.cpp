// examora-make upgrade: a user's status carried over to a newer delivery of
// the set, question by question by delivered number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands.h"
#include "formats/catalogue.h"
#include "formats/question_decoder.h"
#include "formats/question_file.h"
#include "formats/status_file.h"
#include "tool_io.h"
#include "tools_test_support.h"
#include "upgrade_status.h"

namespace {

using formats::QuestionRecord;
using formats::StatusFile;

// A delivered question: classification and text position from its number.
QuestionRecord delivered(int originalNumber, char key = 'A') {
  // Each value follows from the number, so an assertion can tell which question a field came from.
  // Number 3 gives module 3, area 103, sub-topic 0, text record 30 and reserved bytes {3, 0x5A}.
  // The answer, mark and time are left at the defaults of the record.
  QuestionRecord q;
  q.module = uint8_t(originalNumber);
  q.area = uint8_t(100 + originalNumber);
  q.subtopic = uint8_t(originalNumber % 3);
  q.key = key;
  q.number = int16_t(originalNumber);
  q.originalNumber = int16_t(originalNumber);
  q.textRecord = int16_t(10 * originalNumber);
  q.reserved = {uint8_t(originalNumber), 0x5A};
  return q;
}

// Starts from the delivered record of the same question and then overwrites what a user's run
// changes. The position number is passed separately because shuffling changes it while the
// delivered number stays.
QuestionRecord worked(int originalNumber, int number, char key, char answer, char mark, int seconds) {
  QuestionRecord q = delivered(originalNumber, key);
  q.number = int16_t(number);
  q.answer = answer;
  q.correct = answer == key ? 1 : 0;
  q.examTaken = 1;
  q.mark = mark;
  q.timeSpent.seconds = int16_t(seconds);
  // These bytes differ from the ones delivered() sets, so a test can see whether the reserved
  // bytes were taken from the user's file or from the new set.
  q.reserved = {0xEE, 0xEE};
  return q;
}

// The copy has no bounds check, so the list must fit into the fixed question array. Records behind
// the list keep their default values.
StatusFile statusOf(const std::vector<QuestionRecord>& questions) {
  StatusFile s;
  std::copy(questions.begin(), questions.end(), s.questions.begin());
  // Every module from 1 to 44 starts included, so that removing one in userStatus() gives a set
  // distinguishable from that of a new delivery.
  for (int m = 1; m <= 44; ++m) s.moduleIncluded.add(m);
  return s;
}

// The member pointer picks one int16_t field, and the first count records give its values in list
// order, so a whole ordering can be compared in one assertion.
std::vector<int> column(const StatusFile& s, int count, int16_t QuestionRecord::*field) {
  std::vector<int> out;
  for (int k = 0; k < count; ++k) out.push_back(s.questions[size_t(k)].*field);
  return out;
}

// The user's status over delivered questions 1..4: the list sorted by the
// user into the order 3, 1, 4, 2, with answers, marks, times and run state.
StatusFile userStatus(bool shuffled) {
  // The position in this list is the user's order, while the second argument is the number shown.
  // Shuffled, the numbers read 2, 4, 1, 3 down the list; otherwise they equal the delivered
  // numbers. The last record has answer E and no time, the same values an untouched delivered
  // question has.
  StatusFile old = statusOf({
      worked(3, shuffled ? 2 : 3, 'B', 'B', '*', 30),
      worked(1, shuffled ? 4 : 1, 'A', 'A', ' ', 10),
      worked(4, shuffled ? 1 : 4, 'C', 'D', '!', 40),
      worked(2, shuffled ? 3 : 2, 'D', 'E', ' ', 0),
  });
  old.shuffled = shuffled ? 1 : 0;
  old.examMode = 1;
  old.examDuration.minutes = 12;
  old.aicpaView = 1;
  // This removal and the area added below make both selections differ from those statusOf() gives
  // the new delivery, so the later comparisons can only hold if the user's selections were copied.
  old.moduleIncluded.remove(7);
  old.sectionAreaIncluded[2].add(5);
  return old;
}

// The newer delivery: question 4 gone, question 1's key now B, question 5 new,
// and a record behind the count that must travel along.
StatusFile newDelivery() {
  // Question 1 has key A in userStatus() and B here, which forces its stored answer to be scored
  // again.
  StatusFile fresh = statusOf({delivered(1, 'B'), delivered(2, 'D'), delivered(3, 'B'), delivered(5, 'C')});
  // Index 4 is the first record behind a count of 4.
  fresh.questions[4] = delivered(99);
  // The offset of 1000 separates new text positions from old ones: question 3 has 30 in the user's
  // file and 1030 here.
  for (QuestionRecord& q : fresh.questions) q.textRecord = int16_t(q.textRecord + 1000);
  return fresh;
}

// Joins the two fixtures by delivered number and checks where each field of the result came from:
// answers, marks, times and run state from the old status, and classification, key, text position
// and reserved bytes from the new one.
TEST(ToolsUpgradeStatus, KeepsTheUsersWorkAndTakesTheDeliveryFromTheNewSet) {
  StatusFile old = userStatus(false), fresh = newDelivery(), out;
  authoring::UpgradeCounts counts;
  std::string error;
  ASSERT_TRUE(authoring::upgradeStatus(old, 4, fresh, 4, out, counts, error)) << error;
  EXPECT_EQ(counts.kept, 3);
  EXPECT_EQ(counts.dropped, 1);
  EXPECT_EQ(counts.added, 1);

  // The user's order without question 4, the new question at the end.
  EXPECT_EQ(column(out, 4, &QuestionRecord::originalNumber), (std::vector<int>{3, 1, 2, 5}));
  // Without shuffling, the number shown is the delivered one even where that leaves a gap, so the
  // added question shows 5 although it stands fourth.
  EXPECT_EQ(column(out, 4, &QuestionRecord::number), (std::vector<int>{3, 1, 2, 5}));
  // The positions are 10 times the delivered number plus 1000. The user's old values, such as 30
  // for question 3, would point into the wrong question file.
  EXPECT_EQ(column(out, 4, &QuestionRecord::textRecord), (std::vector<int>{1030, 1010, 1020, 1050}));

  const QuestionRecord& q3 = out.questions[0];
  EXPECT_EQ(q3.answer, 'B');
  EXPECT_EQ(q3.correct, 1);
  EXPECT_EQ(q3.mark, '*');
  EXPECT_EQ(q3.timeSpent.seconds, 30);
  EXPECT_EQ(q3.examTaken, 1);
  EXPECT_EQ(q3.module, 3);
  EXPECT_EQ(q3.area, 103);
  EXPECT_EQ(q3.subtopic, 0);
  // The user's record held {0xEE, 0xEE}, so these bytes can only come from the new delivery.
  EXPECT_EQ(q3.reserved, (std::array<uint8_t, 2>{3, 0x5A}));
  // Question 1 was answered A, right under the old key and wrong under the new.
  const QuestionRecord& q1 = out.questions[1];
  EXPECT_EQ(q1.key, 'B');
  EXPECT_EQ(q1.answer, 'A');
  // The flag is worked out again from the kept answer and the new key. Copying the old flag would
  // leave a 1 here.
  EXPECT_EQ(q1.correct, 0);
  EXPECT_EQ(q1.timeSpent.seconds, 10);
  // The new question as delivered.
  const QuestionRecord& q5 = out.questions[3];
  EXPECT_EQ(q5.answer, 'E');
  EXPECT_EQ(q5.mark, ' ');
  EXPECT_EQ(q5.examTaken, 0);
  EXPECT_EQ(q5.timeSpent.seconds, 0);
  EXPECT_EQ(q5.key, 'C');
  // Behind the count: the new delivery's records.
  EXPECT_EQ(out.questions[4].originalNumber, 99);

  // The new delivery never sets the run state, so these values show that it is carried over from
  // the user's status.
  EXPECT_EQ(out.examMode, 1);
  EXPECT_EQ(out.examDuration.minutes, 12);
  EXPECT_EQ(out.aicpaView, 1);
  EXPECT_EQ(out.moduleIncluded, old.moduleIncluded);
  EXPECT_EQ(out.sectionAreaIncluded, old.sectionAreaIncluded);
  EXPECT_EQ(out.shuffled, 0);
}

TEST(ToolsUpgradeStatus, ShuffledNumbersStayAPermutation) {
  // Old numbers in list order: 2, 4, 1, 3; the question numbered 1 is dropped.
  StatusFile old = userStatus(true), fresh = newDelivery(), out;
  authoring::UpgradeCounts counts;
  std::string error;
  ASSERT_TRUE(authoring::upgradeStatus(old, 4, fresh, 4, out, counts, error)) << error;
  EXPECT_EQ(out.shuffled, 1);
  EXPECT_EQ(column(out, 4, &QuestionRecord::originalNumber), (std::vector<int>{3, 1, 2, 5}));
  // 2, 4, 3 keep their order as 1, 3, 2; the new question is 4.
  EXPECT_EQ(column(out, 4, &QuestionRecord::number), (std::vector<int>{1, 3, 2, 4}));
}

TEST(ToolsUpgradeStatus, GrowsAndShrinksTheSet) {
  std::vector<QuestionRecord> many;
  // Question n took n seconds, so the time identifies the record after the merge.
  for (int n = 1; n <= 6; ++n) many.push_back(worked(n, n, 'A', 'A', ' ', n));
  StatusFile six = statusOf(many), two = statusOf({delivered(1), delivered(2)}), out;
  authoring::UpgradeCounts counts;
  std::string error;

  ASSERT_TRUE(authoring::upgradeStatus(six, 6, two, 2, out, counts, error)) << error;
  // Shrinking from six questions to two keeps 1 and 2 in the user's order and drops 3 to 6, hence
  // the count of four below.
  EXPECT_EQ(column(out, 2, &QuestionRecord::originalNumber), (std::vector<int>{1, 2}));
  EXPECT_EQ(out.questions[1].timeSpent.seconds, 2);
  EXPECT_EQ(counts.dropped, 4);

  // Growing starts from a status that holds only question 2. The six-question list serves as the
  // new delivery here, and its own answers must not replace the user's C.
  ASSERT_TRUE(authoring::upgradeStatus(statusOf({worked(2, 2, 'A', 'C', ' ', 5)}), 1, statusOf(many), 6, out,
                                       counts, error));
  // The kept question stays in front, and the five added ones follow in the order of the delivery.
  EXPECT_EQ(column(out, 6, &QuestionRecord::originalNumber), (std::vector<int>{2, 1, 3, 4, 5, 6}));
  EXPECT_EQ(out.questions[0].answer, 'C');
  EXPECT_EQ(counts.added, 5);
}

TEST(ToolsUpgradeStatus, RefusesBadCountsAndRepeatedDeliveredNumbers) {
  StatusFile old = userStatus(false), fresh = newDelivery();
  // Question 42 occurs in neither input, so finding it still in place after the refusals shows
  // that a failed upgrade leaves the output untouched.
  StatusFile out = statusOf({delivered(42)});
  authoring::UpgradeCounts counts;
  std::string error;
  // Both limits are tried on both sides: 0 lies just below the allowed range and 511 just above
  // it.
  const std::pair<int, int> counts_given[] = {{0, 4}, {4, 0}, {511, 4}, {4, 511}};
  for (auto [oldCount, newCount] : counts_given) {
    EXPECT_FALSE(authoring::upgradeStatus(old, oldCount, fresh, newCount, out, counts, error));
    EXPECT_NE(error.find("outside 1..510"), std::string::npos) << error;
  }
  // The last delivered question, 5, now carries the number of the second one, so matching by
  // delivered number would be ambiguous.
  fresh.questions[3].originalNumber = 2;
  EXPECT_FALSE(authoring::upgradeStatus(old, 4, fresh, 4, out, counts, error));
  EXPECT_NE(error.find("number 2 twice"), std::string::npos) << error;
  EXPECT_EQ(out.questions[0].originalNumber, 42);

  // A number repeated in the user's status: the first in list order counts.
  StatusFile twice = statusOf({worked(1, 1, 'A', 'B', ' ', 7), worked(1, 2, 'A', 'C', ' ', 9)});
  StatusFile both = statusOf({delivered(1), delivered(2)});
  // The second record of question 1, answered C, counts as dropped. Question 2 is not in the
  // user's list and therefore arrives with the untouched answer E.
  ASSERT_TRUE(authoring::upgradeStatus(twice, 2, both, 2, out, counts, error));
  EXPECT_EQ(out.questions[0].answer, 'B');
  EXPECT_EQ(out.questions[1].originalNumber, 2);
  EXPECT_EQ(out.questions[1].answer, 'E');
  EXPECT_EQ(counts.dropped, 1);
}

// Two versions of a set source compiled by the set command, the user's
// progress in the first carried over by the upgrade command.
const char kVersion1[] = R"(title: Upgrade Test Set
section: THY
dictionary: UPGDICT
question
module: 1
area: 1
subtopic: none
key: A
stem:
First question, first edition.
choice A:
one
choice B:
two
choice C:
three
choice D:
four
rationale A:
Right.
rationale B:
No.
rationale C:
No.
rationale D:
No.
end
question
module: 1
area: 1
subtopic: none
key: B
stem:
Second question.
choice A:
one
choice B:
two
choice C:
three
choice D:
four
rationale A:
No.
rationale B:
Right.
rationale C:
No.
rationale D:
No.
end
question
module: 1
area: 1
subtopic: none
key: C
stem:
Third question, dropped later.
choice A:
one
choice B:
two
choice C:
three
choice D:
four
rationale A:
No.
rationale B:
No.
rationale C:
Right.
rationale D:
No.
end
)";

// Only the first occurrence is replaced. The expectation reports a missing text but does not end
// the function, so the test below it is still needed: replace() throws when given npos as a
// position.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The second edition: question 1 reworded with key D, question 3 gone.
std::string version2() {
  std::string text = replaced(kVersion1, "First question, first edition.", "First question, second edition.");
  // The first "key: A" in the source belongs to question 1, so the other questions keep their
  // keys.
  text = replaced(text, "key: A", "key: D");
  // The text is cut where the third question starts, found by its header lines together with key
  // C, which no other question has. What remains ends after the "end" line of question 2.
  return text.substr(0, text.find("question\nmodule: 1\narea: 1\nsubtopic: none\nkey: C"));
}

// The directory of one compiled edition together with the decoded status file found in it.
struct Delivery {
  std::string dir;
  StatusFile status;
};

// Writes the source next to the output directory, compiles it, makes the catalogue from the
// resulting HEADER and decodes the fresh status. The file name THY matches the section line of the
// source. The checks are EXPECT ones because ASSERT macros need a function returning void.
Delivery deliver(const tools_test::TempDir& tmp, const std::string& name, const std::string& source) {
  std::string dir = tmp.file(name);
  tools_test::writeText(tmp.file(name + ".set"), source);
  EXPECT_EQ(authoring::setCommand({tmp.file(name + ".set"), dir}), 0);
  EXPECT_EQ(authoring::catalogueCommand({dir + "/HEADER", dir + "/THY.cat"}), 0);
  Delivery d{dir, {}};
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(authoring::readFileBytes(dir + "/THY.SST", bytes, error)) << error;
  EXPECT_TRUE(formats::decodeStatus(bytes.data(), bytes.size(), d.status, error)) << error;
  return d;
}

// Decodes the text that starts at the given record, so a test can prove that a carried text
// position points to the right question in that edition.
std::vector<std::string> questionText(const std::string& dir, int textRecord) {
  std::vector<uint8_t> header, dict, qs;
  std::string error;
  EXPECT_TRUE(authoring::readFileBytes(dir + "/HEADER", header, error));
  EXPECT_TRUE(authoring::readFileBytes(dir + "/UPGDICT.DIK", dict, error));
  EXPECT_TRUE(authoring::readFileBytes(dir + "/THY.QS", qs, error));
  formats::QuestionDecoder decoder;
  // Only the first entry of HEADER is decoded, which suffices because each delivery directory here
  // holds one set. The dictionary needs the entry count from it before text can be decoded.
  int entries = formats::decodeCatalogueEntry(header.data()).dictEntryCount;
  decoder.setDictionary(dict.data(), dict.size(), entries);
  formats::MemoryRecordSource source(qs.data(), qs.size(), textRecord);
  std::vector<std::string> lines;
  // The decoder hands over one line at a time, and the collected lines start with the first line
  // of the stem.
  EXPECT_EQ(decoder.decodeQuestion(source, [&](const std::string& l) { lines.push_back(l); }),
            formats::DecodeError::none);
  return lines;
}

TEST(ToolsUpgradeCommand, CarriesProgressOverToASecondEditionOfASet) {
  tools_test::TempDir tmp;
  Delivery first = deliver(tmp, "v1", kVersion1);
  Delivery second = deliver(tmp, "v2", version2());

  // The user answered questions 1 and 3, marked 2 and reversed the list.
  StatusFile mine = first.status;
  // Only the three delivered questions are reversed. The records behind them stay in place, as
  // reversing the whole array would move them to the front.
  std::reverse(mine.questions.begin(), mine.questions.begin() + 3);
  mine.questions[2].answer = 'A';  // question 1
  // Key A is right in the first edition, so the flag starts as 1 and has to turn to 0 when the
  // second edition's key D applies.
  mine.questions[2].correct = 1;
  mine.questions[2].timeSpent.seconds = 21;
  mine.questions[1].mark = '?';    // question 2
  mine.questions[0].answer = 'C';  // question 3
  std::array<uint8_t, formats::kStatusFileSize> bytes;
  formats::encodeStatus(mine, bytes);
  std::string user = tmp.file("user.SST");
  tools_test::writeBytes(user, std::vector<uint8_t>(bytes.begin(), bytes.end()));

  // The user's file is both first input and output, so the upgrade has to work in place. The
  // question counts come from the two HEADER files instead of the count options.
  ASSERT_EQ(authoring::upgradeCommand({user, second.dir + "/THY.SST", user, "--old-header",
                                       first.dir + "/HEADER", "--new-header", second.dir + "/HEADER"}),
            0);
  std::vector<uint8_t> written;
  std::string error;
  ASSERT_TRUE(authoring::readFileBytes(user, written, error));
  StatusFile out;
  ASSERT_TRUE(formats::decodeStatus(written.data(), written.size(), out, error)) << error;

  // The user's order was 3, 2, 1. Question 3 is absent from the second edition, which leaves 2
  // before 1.
  EXPECT_EQ(column(out, 2, &QuestionRecord::originalNumber), (std::vector<int>{2, 1}));
  EXPECT_EQ(out.questions[0].mark, '?');
  const QuestionRecord& q1 = out.questions[1];
  EXPECT_EQ(q1.answer, 'A');
  EXPECT_EQ(q1.key, 'D');
  EXPECT_EQ(q1.correct, 0);
  EXPECT_EQ(q1.timeSpent.seconds, 21);
  // Its text is found in the second edition's question file.
  EXPECT_EQ(questionText(second.dir, q1.textRecord).front(), "First question, second edition.");
  // Question 2 has the same text in both editions, but its position must still be valid in the new
  // question file, since the rewording of question 1 comes before it.
  EXPECT_EQ(questionText(second.dir, out.questions[0].textRecord).front(), "Second question.");
}

// Runs the command with unusable arguments and inputs. In these cases 2 stands for a wrong
// combination of arguments or an unknown option, and 1 for a value or file that cannot be used,
// such as a count of "x" or a section the HEADER does not list.
TEST(ToolsUpgradeCommand, RefusesWhatItCannotUseAndLeavesTheOutputAlone) {
  tools_test::TempDir tmp;
  Delivery d = deliver(tmp, "v1", kVersion1);
  std::string sst = d.dir + "/THY.SST", out = tmp.file("out.SST"), header = d.dir + "/HEADER";
  tools_test::writeText(tmp.file("short.SST"), "too short");
  struct Case {
    authoring::Args args;
    int status;
  } cases[] = {
      {{sst, sst, out, "--count-old", "3"}, 2},                                   // no new count
      {{sst, sst, "--count-old", "3", "--count-new", "3"}, 2},                    // two files
      {{sst, sst, out, "--count-old", "3", "--old-header", "H", "--count-new", "3"}, 2},  // both
      {{sst, sst, out, "--count-old", "x", "--count-new", "3"}, 1},
      {{sst, sst, out, "--count-old", "0", "--count-new", "3"}, 1},
      {{tmp.file("short.SST"), sst, out, "--count-old", "3", "--count-new", "3"}, 1},
      {{tmp.file("none.SST"), sst, out, "--count-old", "3", "--count-new", "3"}, 1},
      {{sst, sst, out, "--old-header", header, "--new-header", header, "--section", "AUD"}, 1},
      {{sst, sst, out, "--count-old", "3", "--count-new", "3", "--frobnicate"}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(authoring::upgradeCommand(c.args), c.status) << testing::PrintToString(c.args);
    // The cases share one output path, so checking after each of them shows which one wrote a
    // file.
    EXPECT_FALSE(tools_test::exists(out));
  }
  EXPECT_EQ(authoring::upgradeCommand({"--help"}), 0);
}

}  // namespace
