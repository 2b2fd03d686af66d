// The steps of start-up and the set loop, callable one by one by tests.
#pragma once

namespace control {

// Start-up after the backend has started: display, screen reset, exit
// routine, run state, the window library "cpa" and every window taken from
// it, the introduction, the menus, the help library and its windows, the
// disk-prompt area, the early key, HEADER and the set-selection background.
// Ends the program (exit code 0) when "cpa" cannot be opened.
void startUp();

// Shows Intro.txt line by line when it exists and waits for a key.
void showIntroduction();

// Chooses and loads a set, runs its question list, frees it; repeats until a
// prompt ends the program.
void runSetLoop();

// True from the moment a set is loaded until its list has been left.
extern bool setLoaded;

// Called on a break (terminal closed, SIGTERM, Ctrl-C): saves the loaded
// set's status without prompting when HEADER is in the current directory.
void saveOnBreak();

}  // namespace control
