// The question table and the run state, and the two look-ups over them.
#include "control/run_state.h"

#include "platform/exit_chain.h"

namespace control {

// Gives the shared run state its storage and start values. List positions count from 1 while the
// array counts from 0, and question() does that conversion for callers. Because numbers travel
// with their records, findByNumber can locate a question again after a reordering, and isIncluded
// applies the include set of whichever view is on.
std::array<QuestionRecord, kMaxQuestions> questionTable{};

uint8_t examMode = 0;
TimeRecord examDuration{};
uint8_t shuffled = 0;
uint8_t aicpaView = 0;
BitSet moduleIncluded{};
std::array<BitSet, 4> sectionAreaIncluded{};
BitSet areaIncluded{};

int16_t questionCount = 0;
uint8_t sectionIndex = 0;
std::string sectionCode;
std::string dictFileName;
int16_t dictEntryCount = 0;
std::string setTitle;
std::vector<uint8_t> dictionaryBuffer;
int dictBlocks = 0;

int16_t currentIndex = 0;
int16_t currentNumber = 0;
char lastMark = '*';
int16_t shownNumber = -1;
char rationaleLetter = 'E';
BitSet answerLetters{};
uint8_t questionKey = 0;
uint8_t setListStale = 1;
std::string startDirectory;

QuestionRecord& question(int position) {
  // Checked against the table's capacity, not questionCount, so callers must stop at the loaded
  // count themselves.
  if (position < 1 || position > kMaxQuestions) pc::runError(201, "question table");
  return questionTable[position - 1];
}

// Leaves the view, the include sets, shuffled and the records as they are; a questionCount of 0
// makes loops over the table do nothing.
void setStartValues() {
  examMode = 0;
  sectionCode.clear();
  setListStale = 1;
  questionKey = 0;
  lastMark = '*';
  shownNumber = -1;
  rationaleLetter = 'E';
  answerLetters = {};
  // 'E' is left out because it marks an unanswered question.
  for (char letter : {'A', 'B', 'C', 'D'}) answerLetters.add(letter);
  questionCount = 0;
  currentIndex = 0;
  currentNumber = 0;
}

int findByNumber(int n) {
  const int count = questionCount < kMaxQuestions ? questionCount : kMaxQuestions;
  for (int p = 1; p <= count; ++p) {
    if (questionTable[p - 1].number == n) return p;
  }
  return 0;
}

bool isIncluded(const QuestionRecord& q) {
  return aicpaView ? areaIncluded.has(q.area) : moduleIncluded.has(q.module);
}

}  // namespace control
