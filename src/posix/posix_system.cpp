#include "posix_system.hpp"
#include "streams.hpp"

#include <string>
#include <term.h>
#include <unistd.h>

// term.h names every capability by a macro; this one is ours.
#undef clear_screen

namespace triunghi {

namespace {

// Where tputs puts the clearing's bytes: it hands each one to a function
// that takes nothing else.
std::string* clearing = nullptr;

int collect(int c)
{
	*clearing += static_cast<char>(c);
	return c;
}

// The terminal's own way of clearing its screen, from its description in
// the terminfo database: the clear capability alone, not E3, which would
// erase the scrollback too.  No description, or no such capability: none.
std::string clear_sequence()
{
	// terminfo reads TERM itself; the status keeps it from exiting when
	// there is no description.
	int status = 0;
	if (setupterm(nullptr, STDOUT_FILENO, &status) != 0)
		return {};
	std::string bytes;
	// clear is a string capability, so the answer is the string or none.
	const char* cap = tigetstr("clear");
	if (cap != nullptr) {
		clearing = &bytes;
		// tputs honours the capability's padding as the terminal asks, at
		// standard output's line speed; padding per line affected counts
		// all the terminal's lines, as tput clear counts them.  terminfo
		// always knows them: from the terminal's size, the environment or
		// the description, else 24.
		tputs(cap, tigetnum("lines"), collect);
		clearing = nullptr;
	}
	del_curterm(cur_term);
	return bytes;
}

}  // namespace

// The clearing is a write of its own, as tput clear's is, ahead of the
// prompt.
void posix_system::clear_screen(output_stream<posix_system>& out)
{
	const std::string bytes = clear_sequence();
	out.write(bytes.data(), bytes.size());
	out.flush();
}

}  // namespace triunghi
