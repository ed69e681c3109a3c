// What the Linux and Windows builds ask of their system, apart from the C
// library's standard streams: one source file per system stands behind it,
// posix/os_posix.cpp and windows/os_windows.cpp.
#pragma once

#include <cstddef>

#include "platform.hpp"

namespace triunghi::os {

// Whether the standard stream is a terminal (a console on Windows).
bool is_terminal(stream s);

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a terminal that can do it; otherwise does nothing.
// Never adds anything to redirected output.
void clear_screen();

// Reads standard input, which is the terminal, as the terminal hands it
// over: a line with its line end, or what was typed before an end of input.
// Takes at most size bytes; returns how many, 0 at the end of the input, or
// -1 with errno set.
long read_terminal(char* buffer, std::size_t size);

// Whether a sole /? asks for the help, as it does of the system's commands.
bool takes_slash_help();

}  // namespace triunghi::os
