// Help dialogues over the help library.
#pragma once
#include <string_view>

namespace help {

// The help library's base name (files dariziv.win and dariziv.wlb).
inline constexpr const char* kHelpLibrary = "dariziv";

// Runs one help dialogue in the frame of the mode (0 "QShelp" from the set
// prompt, 1 "QThelp" for the help topics, 3 "KeyListQ" from the question
// screen; another mode does nothing): each key shows the topic it names with
// prompt on the topic's save point 1, Esc removes the topic shown and, with
// none shown, ends the dialogue. The help library is opened at the first key
// that does not end the dialogue (asking for the program disk while it cannot
// be opened; Esc there ends the dialogue) and is closed at the end. The
// window current before the call is current again afterwards. Callers with
// the question file open close it first and reselect their own windows after.
void showHelp(std::string_view prompt, int mode);

}  // namespace help
