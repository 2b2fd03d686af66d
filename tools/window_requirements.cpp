// The rows and columns the program writes into each named window. Widths of
// texts are measured from the texts themselves (markup does not count).
#include "window_requirements.h"

#include <algorithm>
#include <initializer_list>

#include "control/content_tables.h"
#include "formats/markup.h"

namespace authoring {

namespace {

// Builds the list of windows the program looks up by name, with the interior each must offer.
// Where a size depends on prompt or footer text, widest measures the longest one, so editing the
// text here moves the requirement with it. Program windows come first, then the help frames, then
// one entry per help topic, as wide as the widest prompt shown with it.
int widest(std::initializer_list<const char*> texts, int extra = 0) {
  size_t w = 0;
  for (const char* t : texts) w = std::max(w, formats::markupWidth(t));
  return int(w) + extra;
}

// Help topics by the dialogue mode they are shown in; the prompt of the mode
// is written centred on the row of save point 1.
struct TopicGroup {
  const char* prompt;
  std::initializer_list<const char*> topics;
};

// A topic may stand in several groups, as "space" and "f10" do; windowRequirements merges the
// repeats into one entry. A prompt edited in the program must be edited here too, or the width
// checked is the wrong one.
const TopicGroup kTopicGroups[] = {
    {"@F15Press another Question Set Number (or Esc)", {"Auditing", "law", "Theory", "practice"}},
    {"@F15Select another Help Topic (or press Esc)",
     {"OperatingP", "AccessingQ", "ChoosingQS", "ViewQ", "ViewA", "TakingE", "QuestionsLS", "LayoutQLS",
      "ChangingRV", "RestrictingQD", "RearrangingQ", "GroupingQ", "ClearQL", "AcceleratorKL"}},
    {"@F15Press another Accelerator Key (or Esc)",
     {"cr", "space", "updown", "d",  "e",  "f",  "m",   "q",       "r",        "t",        "v",
      "x",  "f2",    "f4",     "f5", "f8", "f9", "f10", "homeend", "pguppgdn", "leftright"}},
    {"@F15Press another accelerator key (or Esc)", {"space", "updown", "f2", "f5", "f10", "homeend"}},
};

}  // namespace

std::vector<WindowRequirement> windowRequirements() {
  // One character prompts end with " X " (the default key between blanks).
  int prompt = widest(
      {"Select a Question Set . . . ", "Bring to the top all questions Marked with which character . . > ",
       "Type a MARK character (or a SPACE to clear current mark) . . >  ",
       "@H0Start a @H1F@H0resh exam or @H1R@H0esume previous Exam?  . . (F/R) "},
      3);
  // This text already contains its default key " A ", so it gets no extra 3. The longest text
  // above is the "Bring to the top" one with 65 characters, which gives 65 + 3 = 68 and outweighs
  // this one.
  prompt = std::max(prompt, widest({"Your answer? . . @S1@B1 A @S0@B0 (A,B,C,D)"}));
  // Columns and rows are the last ones written to, counted from 1: question lines of 78 starting
  // in column 2 end at 2 + 78 - 1 = 79. A 1 by 1 entry states no size need of its own.
  std::vector<WindowRequirement> r = {
      {kProgramLibrary, "message", 80, 1, false, "message line; \"F1 .. Help \" ends at column 80"},
      {kProgramLibrary, "title", 1, 1, false, "title screen"},
      {kProgramLibrary, "prompt", prompt, 1, false, "one-character prompts"},
      {kProgramLibrary, "KeyPrompt", std::max(control::kMaxModuleName, control::kMaxOutlineDescription), 1,
       false, "module name or area title above the list"},
      {kProgramLibrary, "mode", widest({"@B1@003@004 Exam @005@006@B0"}), 1, false, "EXAM indicator"},
      {kProgramLibrary, "qtframe", 1, 1, false, "question list frame"},
      {kProgramLibrary, "qthead", 76, 1, false, "view heading \"Module \" at columns 31 and 70 of row 1"},
      {kProgramLibrary, "menu", 1, 1, false, "menu bar (width checked against the menus)"},
      {kProgramLibrary, "explanation", 1, 1, false, "menu descriptions (width checked against the menus)"},
      {kProgramLibrary, "question", 79, 3, false,
       "lines of 78 from column 2, heading on row 2, lines from row 3 (rows checked against the sets)"},
      {kProgramLibrary, "stats", 77, 22, false, "statistics: date ends at column 77, average time on row 22"},
      {kProgramLibrary, "score1", 37, 20, false, "20 list rows of 37 characters"},
      {kProgramLibrary, "score2", 37, 20, false, "20 list rows of 37 characters"},
      {kProgramLibrary, "refs", 76, 2, false, "references: sub-topic ends at column 76 of row 2"},
      {kProgramLibrary, "refsMono", 76, 2, false, "references: sub-topic ends at column 76 of row 2"},
  };
  // Frames carry the footer in their bottom line.
  int footer = widest({"@F14@B1 Press Esc to exit Help "});
  // The footer width is kept apart from columns because it applies to the bottom line, not to the
  // interior. The text measures 24 columns without its colour escapes.
  for (const char* frame : {"QShelp", "QThelp", "KeyListQ"})
    r.push_back({kHelpLibrary, frame, 1, 1, false, "help frame with its footer", footer});
  for (const TopicGroup& g : kTopicGroups) {
    int width = widest({g.prompt});
    for (const char* topic : g.topics) {
      // The library is compared as well, so a program window with the same name as a topic would
      // not be merged with it.
      auto same = std::find_if(r.begin(), r.end(), [&](const WindowRequirement& q) {
        return q.library == kHelpLibrary && q.name == topic;
      });
      if (same != r.end()) {
        // The window has to hold the prompt of each mode it appears in, so the larger width wins.
        // For "space" both prompts measure 38, and the entry stays at 38.
        same->columns = std::max(same->columns, width);
        continue;
      }
      r.push_back(
          {kHelpLibrary, topic, width, 1, true, "help topic; its prompt goes centred on save point 1"});
    }
  }
  return r;
}

}  // namespace authoring
