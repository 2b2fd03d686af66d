// Keys and key codes, the message line, one-character prompts, ending the
// program from inside a dialogue, and looking for files on several drives.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "winlib/window_table.h"

namespace console {

// One key press: an ordinary key is its character code; an extended key
// (0 then its scan code from DOS) is (scan code + 128) mod 256. 0 means no key.
using KeyCode = uint8_t;

inline constexpr KeyCode kKeyNone = 0;
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeySpace = 32;
inline constexpr KeyCode kKeyF1 = 187;
inline constexpr KeyCode kKeyF2 = 188;
inline constexpr KeyCode kKeyF3 = 189;
inline constexpr KeyCode kKeyF4 = 190;
inline constexpr KeyCode kKeyF5 = 191;
inline constexpr KeyCode kKeyF6 = 192;
inline constexpr KeyCode kKeyF7 = 193;
inline constexpr KeyCode kKeyF8 = 194;
inline constexpr KeyCode kKeyF9 = 195;
inline constexpr KeyCode kKeyF10 = 196;
inline constexpr KeyCode kKeyHome = 199;
inline constexpr KeyCode kKeyUp = 200;
inline constexpr KeyCode kKeyPgUp = 201;
inline constexpr KeyCode kKeyLeft = 203;
inline constexpr KeyCode kKeyRight = 205;
inline constexpr KeyCode kKeyEnd = 207;
inline constexpr KeyCode kKeyDown = 208;
inline constexpr KeyCode kKeyPgDn = 209;

// The message line and the one-character prompt line; -1 until start-up
// takes them from the window library ("message", "prompt").
extern winlib::WindowId messageWindow;
extern winlib::WindowId promptWindow;

// The key code of an extended key's scan code: (scan + 128) mod 256.
constexpr KeyCode extendedKey(uint8_t scan) { return static_cast<KeyCode>((scan + 128) & 0xFF); }

// Waits for one key press and returns its code; never times out. A pending
// break ends the program through the exit chain instead.
KeyCode readKey();

// Discards every key already waiting; returns at once when none is.
void flushKeys();

// Asks a one-character question on the prompt line: the markup text, then
// the default key in standout with the cursor on it; sounds the click and
// waits for a key. Returns the key as read, or defaultKey for Enter. The
// cursor is left in block shape, the prompt window on screen and empty, the
// window current before the call current again.
KeyCode promptChar(std::string_view text, KeyCode defaultKey);

// Shows a markup text (up to 255 characters) centred on the message line,
// replacing any message shown. The current window stays current.
void showMessage(std::string_view text);

// Empties the message line and takes it off the screen. The current window
// stays current.
void clearMessage();

// Shows "Program ABORTED: " and the text in standout on the message line,
// then ends the program with exit code 0.
[[noreturn]] void abortWithMessage(std::string_view text);

// Resets the screen, restores the normal cursor and ends the program with
// exit code 0 (the answer to Esc at a disk prompt).
[[noreturn]] void abortProgram();

// True when the DOS name is not empty and names a file that can be opened
// for reading. Every error (missing file or drive, drive not ready, a
// directory) gives false; the file is neither read nor changed.
bool fileExists(std::string_view name);

// The name must begin with a drive letter and a colon. Tries it as given,
// then with drive B, C and A; on success name holds the drive under which
// the file exists. When none holds it, false, and name is left with drive A.
// A drive that is not ready counts as not holding the file.
bool locateOnDrives(std::string& name);

}  // namespace console
