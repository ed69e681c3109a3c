#include "web_platform.hpp"

namespace triunghi {

namespace {

// The page's terminal refuses nothing, and gives no reason.
const char* no_reason(int /*error*/)
{
	return nullptr;
}

}  // namespace

web_platform::web_platform()
	: standard_streams(newline, no_reason, terminal_answers([](stream) { return true; }))
{}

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
