#include "console.hpp"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "write_all.hpp"

namespace triunghi {

namespace {

int descriptor(stream s)
{
	switch (s) {
	case stream::input:
		return STDIN_FILENO;
	case stream::output:
		return STDOUT_FILENO;
	case stream::error:
		break;
	}
	return STDERR_FILENO;
}

// A terminal that understands ECMA-48: TERM names one, and it is not the
// "dumb" terminal that has no cursor control.
bool capable_terminal()
{
	if (!is_terminal(stream::output))
		return false;
	const char* term = std::getenv("TERM");
	return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

bool is_terminal(stream s)
{
	return isatty(descriptor(s)) == 1;
}

void clear_screen()
{
	if (!capable_terminal())
		return;
	// Cursor home, then erase the whole display.  A terminal that takes
	// none of it takes no prompt either, and the prompt's write reports it.
	write_all([](const char* p, std::size_t n) { return write(STDOUT_FILENO, p, n); },
	          "\033[H\033[2J");
}

}  // namespace triunghi
