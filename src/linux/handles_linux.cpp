// The streams' handles on Linux: the standard streams' file descriptors,
// through read(2) and write(2).
#include "handles.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

#include "write_all.hpp"

namespace triunghi {

// An interrupted write is made again, and so is a short one, so that all is
// written or the reason why not is known: a write that takes nothing sets
// no errno, and is a full medium.
transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	errno = 0;
	if (write_all([handle](const char* p, std::size_t n) { return write(handle, p, n); },
	              {bytes, count}))
		return {count, 0};
	return {0, errno};
}

// Read into a buffer whose size the compiler sees at the call, so that the
// C library checks count against it as the program runs (_FORTIFY_SOURCE's
// __read_chk): the streams read a chunk_size at a time.  Only an
// interrupted read is made again.
transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	static std::array<char, chunk_size> chunk;
	ssize_t got;
	do
		got = read(handle, chunk.data(), count);
	while (got < 0 && errno == EINTR);
	if (got < 0)
		return {0, errno};
	std::memcpy(bytes, chunk.data(), static_cast<std::size_t>(got));
	return {static_cast<std::size_t>(got), 0};
}

}  // namespace triunghi
