#include "terminal_input.hpp"

#include <cerrno>

#include "console.hpp"

namespace triunghi {

terminal_input::int_type terminal_input::underflow()
{
	if (gptr() < egptr())
		return traits_type::to_int_type(*gptr());
	// The end of the input, once typed, stays the end, as it does for C's
	// stdin: no second read waits for more.
	if (ended_)
		return traits_type::eof();
	long got = read_terminal(buffer_.data(), buffer_.size());
	if (got < 0)
		error_ = errno;
	if (got <= 0) {
		ended_ = true;
		return traits_type::eof();
	}
	char* begin = buffer_.data();
	last_ = begin[got - 1];
	setg(begin, begin, begin + got);
	return traits_type::to_int_type(*gptr());
}

}  // namespace triunghi
