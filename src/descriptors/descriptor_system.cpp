#include "descriptor_system.hpp"
#include "library_reason.hpp"
#include "platform.hpp"
#include "system.hpp"
#include "write_all.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

descriptor_system::descriptor_system()
	: terminals_(is_a_terminal),
	  error_is_output_(!terminals_[stream::error] && is_the_same_file(STDOUT_FILENO, STDERR_FILENO))
{}

// An interrupted write is made again, and so is a short one, so that all is
// written or the reason why not is known: a write that takes nothing sets
// no errno, and is a full medium.
transfer descriptor_system::write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	errno = 0;
	if (write_all([handle](const char* p, std::size_t n) { return write(handle, p, n); },
	              {bytes, count}))
		return {count, 0};
	return {0, errno};
}

// Reads straight into the streams' buffer.  Only an interrupted read is
// made again.
transfer descriptor_system::read_from(std::uint16_t handle, char* bytes, std::size_t count)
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

const char* descriptor_system::reason(int error)
{
	return library_reason(error);
}

// A pipe or a terminal cannot seek, and keeps nothing back.
void descriptor_system::give_back(std::size_t count)
{
	// NOLINTNEXTLINE(misc-include-cleaner): off_t, as ssize_t above.
	static_cast<void>(lseek(STDIN_FILENO, -static_cast<off_t>(count), SEEK_CUR));
}

}  // namespace triunghi
