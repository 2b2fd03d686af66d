// The question table and the run state shared by the whole program: the
// loaded set, the current question, the modes, the view and the include sets.
// Single instances; the persistent part goes to the status file.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/status_file.h"

namespace control {

using formats::BitSet;
using formats::QuestionRecord;
using formats::TimeRecord;

// Room for the questions of one set; positions 1..questionCount hold them.
inline constexpr int kMaxQuestions = formats::kMaxQuestions;  // 510

// The table in list order, 0-based storage: questionTable[p - 1] is position
// p. It converts to std::span<QuestionRecord> for the exam timers.
extern std::array<QuestionRecord, kMaxQuestions> questionTable;

// The record at table position 1..kMaxQuestions. A position outside the
// table is a program fault: it ends the program with run-time failure 201
// (range check) rather than touching memory outside the table.
QuestionRecord& question(int position);

// Persistent run state (stored in the status file).
extern uint8_t examMode;        // 0 STUDY/REVIEW, 1 EXAM
extern TimeRecord examDuration;  // time in EXAM mode since the last fresh exam
extern uint8_t shuffled;        // 1 while the order is shuffled
extern uint8_t aicpaView;       // 0 Module view, 1 AICPA view
extern BitSet moduleIncluded;   // module numbers included in Module view
// Per section (0 AUD, 1 BLW, 2 THY, 3 PRC): local area numbers included.
extern std::array<BitSet, 4> sectionAreaIncluded;

// Derived, not stored: global area numbers included in AICPA view.
extern BitSet areaIncluded;

// The loaded set, from the catalogue.
extern int16_t questionCount;   // 1..510 once a set is loaded
extern uint8_t sectionIndex;    // 0 AUD, 1 BLW, 2 THY, 3 PRC
extern std::string sectionCode;  // "AUD" ...; base name of the .SST and .QS files
extern std::string dictFileName;  // base name of the .DIK file
extern int16_t dictEntryCount;  // 3-byte entries of the dictionary
extern std::string setTitle;
// The dictionary as read: dictBlocks blocks of 128 bytes, its first
// 3 * dictEntryCount bytes the entries. Empty while no set is loaded.
extern std::vector<uint8_t> dictionaryBuffer;
extern int dictBlocks;

// Session state.
extern int16_t currentIndex;    // table position of the highlighted question, 0 none
extern int16_t currentNumber;   // its number, to find it again after a reordering
extern char lastMark;           // last mark used; '*' at start-up
extern int16_t shownNumber;     // number drawn on the question screen; -1 none, 0 forces a redraw
extern char rationaleLetter;    // letter whose rationale is shown; 'E' none
extern BitSet answerLetters;    // the characters that count as an answer: 'A'..'D'
extern uint8_t questionKey;     // the key the question screen is handling
extern uint8_t setListStale;    // 1 when the set list window must be drawn
extern std::string startDirectory;  // "C:\..." as DOS reports it at start-up

// The start values of the run state, as start-up sets them: examMode 0,
// empty sectionCode, setListStale 1, questionKey 0, lastMark '*',
// shownNumber -1, rationaleLetter 'E', answerLetters {'A'..'D'}, no set loaded.
void setStartValues();

// The first position 1..questionCount whose number is n, 0 when none.
int findByNumber(int n);

// In Module view: the question's module is in moduleIncluded; in AICPA view:
// its area is in areaIncluded.
bool isIncluded(const QuestionRecord& q);

}  // namespace control
