// The console itself, apart from the standard streams.
#pragma once

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a console; otherwise does nothing.  Never adds
// anything to redirected output.
void clear_screen();
