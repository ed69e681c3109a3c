// What the Linux and Windows builds ask of their system, apart from the C
// library's standard streams: one source file per system stands behind it,
// posix/os_posix.cpp and windows/os_windows.cpp.
#pragma once

#include <cstddef>

#include "platform.hpp"

namespace triunghi::os {

// Whether the standard stream is a terminal (a console on Windows).
bool is_terminal(stream s);

// Whether standard error is the very pipe or file that standard output is,
// as after 2>&1, where neither is the terminal.
bool error_is_output();

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a terminal that can do it; otherwise does nothing.
// Never adds anything to redirected output.  False, with errno set, when
// the terminal did not take all of it.
bool clear_screen();

// The most one read of the terminal hands over.
inline constexpr std::size_t terminal_chunk_size = 256;

// What one read of the terminal handed over: count bytes at bytes, which
// stay there until the next read; 0 at the end of the input; -1 with errno
// set when the read failed.
struct terminal_chunk {
	long count;
	const char* bytes;
};

// Reads standard input, which is the terminal, as the terminal hands it
// over: a line with its line end, what was typed before an end of input,
// or, of a longer line, the first most bytes.  most is at most
// terminal_chunk_size.  The buffer is the system file's own, so that the
// compiler sees its size at the call and the C library checks most
// against it.
terminal_chunk read_terminal(std::size_t most);

// Whether a sole /? asks for the help, as it does of the system's commands.
bool takes_slash_help();

// Where the help sends the reader for more: the system's way to the manual.
const char* documentation();

}  // namespace triunghi::os
