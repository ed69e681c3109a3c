#include "web_platform.hpp"

namespace triunghi {

reading web_platform::read_size(std::int16_t& n)
{
	// The prompt shows before the page waits for the typing.
	out_.flush();
	size_reading r = read_size_from(in_);
	in_.finish_line();
	reading how = outcome(r, in_.failed(), n);
	size_read_ = 0;
	if (how == reading::number)
		size_read_ = n;
	return how;
}

// What xterm's own description gives for clear, as the Linux build writes
// it at an xterm.
void web_platform::clear_screen()
{
	out_ << "\x1b[H\x1b[2J";
}

void web_platform::write_error(const char* bytes, std::size_t size)
{
	write_to(error_handle, bytes, static_cast<std::uint16_t>(size));
}

}  // namespace triunghi
