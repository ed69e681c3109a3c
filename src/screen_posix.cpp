#include "screen.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// A terminal that understands ECMA-48: TERM names one, and it is not the
// "dumb" terminal that has no cursor control.
static bool capable_terminal()
{
	if (!isatty(STDOUT_FILENO))
		return false;
	const char* term = std::getenv("TERM");
	return term && *term && std::strcmp(term, "dumb") != 0;
}

void clear_screen()
{
	if (!capable_terminal())
		return;
	// Cursor home, then erase the whole display.
	static const char seq[] = "\033[H\033[2J";
	const char* p = seq;
	std::size_t left = sizeof seq - 1;
	while (left > 0) {
		ssize_t w = write(STDOUT_FILENO, p, left);
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			return;  // a terminal that takes no output shows no prompt either
		p += w;
		left -= static_cast<std::size_t>(w);
	}
}
