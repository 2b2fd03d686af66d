// The window library: window images loaded by name, the window stack, markup
// strings, text output in the current window, its error reports and direct
// access to the text screen.
#pragma once

#include "winlib/borders.h"
#include "winlib/cell.h"
#include "winlib/error_messages.h"
#include "winlib/errors.h"
#include "winlib/keys.h"
#include "winlib/library_file.h"
#include "winlib/markup.h"
#include "winlib/min_max.h"
#include "winlib/print_window.h"
#include "winlib/screen.h"
#include "winlib/text_output.h"
#include "winlib/window_stack.h"
#include "winlib/window_table.h"
