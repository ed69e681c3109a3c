// Writing a whole buffer through a call that may take only part of it.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace triunghi {

// Writes all of bytes through write_some, which behaves as write(2): it
// returns how many bytes it took, or -1 with errno set.  An interrupted call
// is made again, its errno cleared, so that a later call that takes nothing
// (a full medium, which sets none) is not told as the interruption; any
// other failure ends the writing, EAGAIN included, so that a terminal whose
// output is stopped cannot make it spin.
template <typename WriteSome>
bool write_all(WriteSome write_some, std::string_view bytes)
{
	while (!bytes.empty()) {
		auto taken = write_some(bytes.data(), bytes.size());
		if (taken < 0 && errno == EINTR) {
			errno = 0;
			continue;
		}
		if (taken <= 0)
			return false;
		bytes.remove_prefix(static_cast<std::size_t>(taken));
	}
	return true;
}

}  // namespace triunghi
