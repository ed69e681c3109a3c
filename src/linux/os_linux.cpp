// The Linux side of the hosted build: isatty for the terminal questions,
// terminfo for the clearing.
#include "os.hpp"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <term.h>
#include <unistd.h>

// term.h names every capability by a macro; this one is ours.
#undef clear_screen

#include "handles.hpp"

namespace triunghi::os {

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

bool is_terminal(stream s)
{
	return isatty(descriptor(s)) == 1;
}

bool error_is_output()
{
	struct stat out {};
	struct stat err {};
	if (fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0)
		return false;
	return out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

int clear_screen()
{
	// Off a terminal the database is never read.
	if (!is_terminal(stream::output))
		return 0;
	const std::string bytes = clear_sequence();
	const transfer t = write_to(output_handle, bytes.data(), bytes.size());
	if (t.count == bytes.size())
		return 0;
	return t.error != 0 ? t.error : EIO;
}

// A pipe or a terminal cannot seek, and keeps nothing back.
void give_back(std::size_t count)
{
	static_cast<void>(lseek(STDIN_FILENO, -static_cast<off_t>(count), SEEK_CUR));
}

bool takes_slash_help()
{
	return false;
}

const char* documentation()
{
	return "man triunghi";
}

}  // namespace triunghi::os
