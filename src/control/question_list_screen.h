// The question list on the screen: 40 slots a page in two columns of 20
// rows, the highlight on the current question, the line above the list and
// the instructions on the message line.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "winlib/window_table.h"

namespace control {

inline constexpr int rowsPerColumn = 20;
inline constexpr int kPageSlots = 2 * rowsPerColumn;

// Page state: the table position shown in each slot 1..40 (0 empty), 1 when
// the last page drawn showed no row, and the column holding the highlight.
extern std::array<int16_t, kPageSlots + 1> slotQuestion;
extern uint8_t pageEmpty;
extern winlib::WindowId highlightWindow;

// The first position p, p+1, ..., questionCount holding an included
// question; 0 when there is none or p lies outside 1..questionCount.
int firstIncludedFrom(int p);

// The slot showing table position p, 0 when it is not on the page.
int slotOf(int p);

// The markup text of the row of table position p (37 cells): end marker,
// number, mark, answer and result, time as mm:ss.c, module or area code.
std::string listRowText(int p, bool highlighted);

// Draws position p in slot 1..40, highlighted or not.
void drawRow(int p, int slot, bool highlighted);

// Draws the page around currentIndex: up to 20 included questions before it,
// then up to 40 in all. The highlight column is made current.
void drawPage();

// currentIndex := p; both columns are cleared and the page drawn.
void redrawAt(int p);

// Moves the highlight over n included questions (stopping at the ends):
// two rows are redrawn when both questions are on the page, else the page.
void moveHighlight(int n);

// Writes the heading of the current view at both heading columns.
void writeListHeading(const char* aicpaText, const char* moduleText);

// Puts the list up afresh (after the question screen, or on entry) at
// position p and discards typed-ahead keys.
void showList(int p);

// The line above the list: the module or area of the current question when
// it is included, else blank.
void showKeyPromptLine();

}  // namespace control
