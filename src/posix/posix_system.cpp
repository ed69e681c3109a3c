#include "posix_system.hpp"
#include "platform.hpp"
#include "streams.hpp"
#include "system.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <term.h>
#include <unistd.h>

// term.h names every capability by a macro; this one is ours.
#undef clear_screen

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

bool is_a_terminal(stream s)
{
	return isatty(descriptor(s)) == 1;
}

// Asked only where standard error is not the terminal.
bool is_the_same_file(int a, int b)
{
	struct stat one = {};
	struct stat other = {};
	if (fstat(a, &one) != 0 || fstat(b, &other) != 0)
		return false;
	return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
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

posix_system::posix_system()
	: terminals_(is_a_terminal),
	  error_is_output_(!terminals_[stream::error] && is_the_same_file(STDOUT_FILENO, STDERR_FILENO))
{}

// An interrupted write is made again, and so is a short one, so that all is
// written or the reason why not is known: a write that takes nothing sets
// no errno, and is a full medium.
transfer posix_system::write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	errno = 0;
	if (write_all([handle](const char* p, std::size_t n) { return write(handle, p, n); },
	              {bytes, count}))
		return {count, 0};
	return {0, errno};
}

// Reads straight into the streams' buffer.  Only an interrupted read is
// made again.
transfer posix_system::read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	// unistd.h declares ssize_t and off_t, as POSIX says; clang-tidy's
	// include-cleaner looks for them in whichever glibc header came first.
	ssize_t got;  // NOLINT(misc-include-cleaner)
	do
		got = read(handle, bytes, count);
	while (got < 0 && errno == EINTR);
	if (got < 0)
		return {0, errno};
	return {static_cast<std::size_t>(got), 0};
}

const char* posix_system::reason(int error)
{
	return error != 0 ? std::strerror(error) : nullptr;
}

// A pipe or a terminal cannot seek, and keeps nothing back.
void posix_system::give_back(std::size_t count)
{
	// NOLINTNEXTLINE(misc-include-cleaner): off_t, as ssize_t above.
	static_cast<void>(lseek(STDIN_FILENO, -static_cast<off_t>(count), SEEK_CUR));
}

// The clearing is a write of its own, as tput clear's is, ahead of the
// prompt.
void posix_system::clear_screen(output_stream<posix_system>& out)
{
	const std::string bytes = clear_sequence();
	out.write(bytes.data(), bytes.size());
	out.flush();
}

}  // namespace triunghi
