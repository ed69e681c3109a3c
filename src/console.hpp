// The console itself, apart from the standard streams: one source file per
// platform stands behind this interface.
#pragma once

namespace triunghi {

enum class stream { input, output, error };

// Whether the standard stream is a terminal (a console on Windows).
bool is_terminal(stream s);

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a console; otherwise does nothing.  Never adds
// anything to redirected output.
void clear_screen();

}  // namespace triunghi
