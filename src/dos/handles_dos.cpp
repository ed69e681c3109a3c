// The streams' handles on DOS: its own read and write calls.
#include "handles.hpp"

#include "dos.hpp"

namespace triunghi {

namespace {

// DOS gives the count moved, or, when it failed, its error code.
transfer moved(dos::result r)
{
	if (r.failed)
		return {0, r.ax};
	return {r.ax, 0};
}

}  // namespace

// DOS moves at most 64 KiB less one a call; the streams' chunks are far
// smaller.
transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	return moved(dos::write(handle, bytes, static_cast<std::uint16_t>(count)));
}

transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	return moved(dos::read(handle, bytes, static_cast<std::uint16_t>(count)));
}

}  // namespace triunghi
