// What the Linux and Windows builds ask of their system, apart from the
// handles of the standard streams: one source file per system stands
// behind it, linux/os_linux.cpp and windows/os_windows.cpp.
#pragma once

#include <cstddef>

#include "platform.hpp"

namespace triunghi::os {

// Whether the standard stream is a terminal (a console on Windows).
bool is_terminal(stream s);

// Whether standard error is the very pipe or file that standard output is,
// as after 2>&1.  Asked only where standard error is not the terminal.
bool error_is_output();

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a terminal that can do it; otherwise does nothing.
// Never adds anything to redirected output.  Gives 0, or the error code of
// a write the terminal did not take all of, EIO where the system gave none.
int clear_screen();

// Gives count bytes read from standard input and not taken back to it,
// when it is a regular file, so that the next reader of the same open file
// starts with them; from anything else they are gone, as from a pipe.
void give_back(std::size_t count);

// Whether a sole /? asks for the help, as it does of the system's commands.
bool takes_slash_help();

// Where the help sends the reader for more: the system's way to the manual.
const char* documentation();

}  // namespace triunghi::os
