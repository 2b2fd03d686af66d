// The texts the question list and its commands show.
#pragma once

namespace control::list_texts {

// Column headings, written at columns 31 and 70 of "qthead".
inline constexpr const char* kHeadingAicpa = "AICPA ";
inline constexpr const char* kHeadingModule = "Module";
// The same after a view switch (the extra blank clears a longer heading).
inline constexpr const char* kSwitchedHeadingAicpa = "AICPA ";
inline constexpr const char* kSwitchedHeadingModule = "Module ";
inline constexpr int kHeadingColumnLeft = 31;
inline constexpr int kHeadingColumnRight = 70;

// The message line between commands (the arrows are codes 24, 27 and 25).
inline constexpr const char* kInstructions =
    "@F07Use @F15@024@027@025@026@F07 to select a Q . . . @F15@017@196@217@F07 to view a Q . . . "
    "@F15/@F07 to get menu . . @F15F1@F07 Help";

inline constexpr const char* kHelpPrompt = "@F15Select another Help Topic (or press Esc)";
inline constexpr int kHelpMode = 1;

inline constexpr const char* kPrinterPrompt =
    "Make sure Printer is @S1CONNECTED@S0 and @S1turned ON@S0!!  Press any Key to print.";

inline constexpr const char* kMarkPrompt =
    "@S1Type a MARK character.@S0  (or a SPACE to cancel existing mark)";
inline constexpr const char* kMarkedToTopPrompt =
    "Bring to the top all questions Marked with which character . . > ";

inline constexpr const char* kShuffling = "@S1SHUFFLING@S0  Question Order. ";
inline constexpr const char* kRestoring = " Returning questions to their original order";

// The screen row of the EXAM indicator under the list.
inline constexpr int kExamIndicatorRow = 22;

}  // namespace control::list_texts
