// The texts and columns of the statistics screen.
#pragma once

namespace records::stats_texts {

inline constexpr const char* kTitleCurrent = "@H1Statistics of your @S1CURRENT@S0 Exam Mode Effort@H0";
inline constexpr const char* kTitleLast = "@H1Statistics of your @S1LAST@S0 Exam Mode Effort@H0";
inline constexpr const char* kDateLabel = "@H1Date: @H0";
inline constexpr int kDateEndColumn = 77;
inline constexpr const char* kColumnHeads =
    " @H1Module  Questions  Correct   %         Module  Questions  Correct  %@H0";
inline constexpr const char* kColumnRules =
    " @H1------  ---------  -------   -         ------  ---------  -------  -@H0";

// Module rows start on row 5; 13 go in the left column, the rest on the
// right (offset 38), which has room for 14 with the totals below them.
inline constexpr int kFirstModuleRow = 5;
inline constexpr int kLeftColumnRows = 13;
inline constexpr int kRightColumnOffset = 38;
inline constexpr int kMostRows = 27;
inline constexpr const char* kLeftSeparator = "  @H1|@H0";
inline constexpr const char* kRightSeparator = "   ";
// The row that stands for the modules beyond the 26th when more than 27 are taken.
inline constexpr const char* kOtherModules = "OTHER";

inline constexpr const char* kTotalsRule = "---------  -------  ----";
inline constexpr const char* kTotals = "TOTALS  ";

inline constexpr int kDurationRow = 21;
inline constexpr int kLabelEndColumn = 43;
inline constexpr const char* kDurationCurrent = "Duration of CURRENT Exam Session  ";
inline constexpr const char* kDurationLast = "Duration of LAST Exam Session  ";
inline constexpr const char* kDurationUnit = " (hr:mins:sec)";
inline constexpr const char* kAverageLabel = "Average Time per Question  ";
inline constexpr const char* kAverageUnit = " (mins:sec)";

inline constexpr const char* kPrintOffer = "@S1Press F10 to PRINT . . (any other key to continue)@S0";
inline constexpr const char* kPrinterReady =
    "Make sure Printer is @S1CONNECTED@S0 and @S1turned ON@S0!!  Press any Key to print.";

}  // namespace records::stats_texts
