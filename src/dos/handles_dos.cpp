// The freestanding streams' handles on DOS: its own read and write calls.
#include "handles.hpp"

#include "dos.hpp"

namespace triunghi {

transfer write_to(std::uint16_t handle, const char* bytes, std::uint16_t count)
{
	dos::result r = dos::write(handle, bytes, count);
	return {r.failed, r.ax};
}

transfer read_from(std::uint16_t handle, char* bytes, std::uint16_t count)
{
	dos::result r = dos::read(handle, bytes, count);
	return {r.failed, r.ax};
}

}  // namespace triunghi
