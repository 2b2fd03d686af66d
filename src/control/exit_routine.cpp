// The exit routine and its reports.
#include "control/exit_routine.h"

#include <string>

#include "console/tones_display.h"
#include "platform/exit_chain.h"
#include "winlib/winlib.h"

namespace control {
namespace {

// Puts a last step into the program's exit chain that tidies the screen and tells the user how the
// run ended. Installing saves the current chain head in g_previousHandler and sets exitRoutine in
// its place; when run, the routine puts the saved handler back and prints what exitReport builds
// from the exit code and place. Code 0 gives only thanks, the known device and memory codes give
// an explanation, and other codes ask the user to call. Both kinds of failure report close with
// the runtime error line.
pc::ExitHandler g_previousHandler = nullptr;

// Gives nullptr for a code without a one-line text. Codes 159 and 160 are left out on purpose of
// this table because exitReport answers them with the printer advice instead.
const char* criticalDetail(int code) {
  switch (code) {
    case 150: return "Disk is write-protected!";
    case 151: return "Unknown Unit!";
    case 152: return "Drive not ready!";
    case 153: return "Unknown Command!";
    case 154: return "CRC error in data!";
    case 155: return "Bad drive request structure length!";
    case 156: return "Disk Seek Error";
    case 157: return "Unknown Media Type!";
    case 158: return "Sector not Found!";
    case 161: return "Device Read Error";
    case 162: return "Hardware Failure";
    default: return nullptr;
  }
}

// Decides between the explained report and the fatal one. Code 162 is still explained, while 163
// falls to the request to call.
bool reportedClass(int code) { return (code >= 150 && code <= 162) || code == 203 || code == 204; }

void line(std::string& out, const char* text = "") {
  out += text;
  out += "\n";
}

void printerAdvice(std::string& out, bool paper) {
  line(out, "CPA-Examora is not able to print to your printer");
  if (paper) line(out, "Check that it is not out of paper!");
  line(out);
  line(out, "CPA-Examora prints to LPT1.");
  line(out);
  line(out, "Use the DOS MODE command to reassign LPT1 if your");
  line(out, "printer is a serial printer connected to a COM port.");
  line(out);
  line(out, "At the DOS prompt, type");
  line(out);
  line(out, "  MODE LPT1:=COM1");
  line(out);
  line(out, "        or");
  line(out);
  line(out, "  MODE LPT1:=COM2");
  line(out);
  line(out, "NOTE: Your Question Set Status has been saved. Nothing is lost!!");
}

void memoryAdvice(std::string& out) {
  line(out, "ERROR: Not Enough program memory to run program!!!");
  line(out);
  line(out, "Possible Reasons");
  line(out, "----------------");
  line(out, " * This computer may have insufficient RAM.  The only solution is to buy");
  line(out, "   more RAM chips & plug them in.   They are inexpensive if purchased");
  line(out, "   thru Mail-order companies.  Consult the ads in any popular computer magazine.");
  line(out, " * User memory may be partially taken up by RAM resident progams that were");
  line(out, "   loaded when you booted up (or after).  Typical examples are SuperDrives");
  line(out, "   and popup utilities like SIDEKICK.   There are many possiblities.   You must");
  line(out, "   eliminate enough of these out to free up sufficient memory for EXAMORA.");
  line(out, "CONSULT THE PERSON WHO SET UP YOUR COMPUTER!!");
  line(out);
}

void exitRoutine() {
  // The saved handler goes back first, so the chain continues with it and no longer points to this
  // routine.
  pc::exitProc = g_previousHandler;
  // The question list hides the cursor, so the normal shape has to be restored before the user is
  // back at the prompt.
  console::setCursorShape(console::cursorNormal);
  // The screen cleared to its base window, nothing left of the windows.
  winlib::reset_screen();
  // Written after the screen reset, which would otherwise wipe the report.
  pc::stdoutWrite("\n\n" + exitReport(pc::exitCode, pc::errorPlace));
}

}  // namespace

std::string exitReport(int code, const char* place) {
  std::string out;
  if (code == 0) {
    line(out, "  Thanks for using CPA Examora!!");
    return out;
  }
  if (reportedClass(code)) {
    line(out, "  CPA Examora has encountered the following ---");
    line(out);
    std::string detail;
    if (const char* text = criticalDetail(code)) detail = text;
    // Code 159 adds the line about paper and 160 leaves it out. Neither has a detail text, so no
    // CRITICAL ERROR line follows; code 152, by contrast, skips the advice and prints "CRITICAL
    // ERROR: Drive not ready!".
    if (code == 159 || code == 160) printerAdvice(out, code == 159);
    if (code == 203 || code == 204) memoryAdvice(out);
    if (!detail.empty()) line(out, ("CRITICAL ERROR: " + detail).c_str());
  } else {
    line(out, "  CPA Examora has encountered a FATAL error!");
    line(out);
    line(out, "Please gather the following information and call ");
    line(out, (std::string(15, ' ') + kSupportTelephone).c_str());
    line(out);
    line(out, "1. What type of computer are you using?");
    line(out, "2. What type of screen does your computer have?");
    line(out, "3. How much memory do do have on your computer?");
    line(out, "4. The following Error Code message on the next line.");
  }
  // A null place becomes "?", since a null pointer must not be appended to a string.
  line(out, ("Runtime error " + std::to_string(code) + " at " + (place ? place : "?") + ".").c_str());
  return out;
}

void installExitRoutine() {
  // Save before overwriting, and call this once: a second call would store exitRoutine as its own
  // predecessor and lose the earlier handler.
  g_previousHandler = pc::exitProc;
  pc::exitProc = exitRoutine;
}

}  // namespace control
