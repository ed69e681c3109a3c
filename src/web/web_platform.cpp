#include "web_platform.hpp"

namespace triunghi {

size_read web_platform::read_size()
{
	size_read r = standard_streams::read_size();
	size_read_ = r.outcome == reading::number ? r.n : std::int16_t{0};
	return r;
}

// What xterm's own description gives for clear, as the Linux build writes
// it at an xterm.
void web_platform::clear_screen()
{
	out() << "\x1b[H\x1b[2J";
}

}  // namespace triunghi
