// The reason a system that reports the C library's error codes gives for
// one: its strerror text, or none for 0, where a write took nothing and no
// call failed.  The POSIX descriptors and the Windows console share it.
#pragma once

#include <cstring>

namespace triunghi {

inline const char* library_reason(int error)
{
	return error != 0 ? std::strerror(error) : nullptr;
}

}  // namespace triunghi
