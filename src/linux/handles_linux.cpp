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
// written or the reason why not is known.
transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	std::size_t written = 0;
	errno = 0;
	bool done = write_all(
		[&](const char* p, std::size_t n) {
			ssize_t taken = write(handle, p, n);
			if (taken > 0)
				written += static_cast<std::size_t>(taken);
			return taken;
		},
		{bytes, count});
	return {written, done || errno == 0 ? 0 : errno};
}

// Read into a buffer whose size the compiler sees at the call, so that the
// C library checks count against it as the program runs (_FORTIFY_SOURCE's
// __read_chk): the streams' chunk is the buffer's size.  Only an
// interrupted read is made again.
transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	static std::array<char, 256> chunk;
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
