#include "terminal_input.hpp"

#include <cerrno>

#include "os.hpp"

namespace triunghi {

int terminal_input::sgetc()
{
	if (at_ < held_)
		return static_cast<unsigned char>(buffer_[at_]);
	// The end of the input, once typed, stays the end, as it does for C's
	// stdin: no second read waits for more.
	if (ended_)
		return -1;
	long got = os::read_terminal(buffer_.data(), buffer_.size());
	if (got < 0) {
		failed_ = true;
		error_ = errno;
	}
	if (got <= 0) {
		ended_ = true;
		return -1;
	}
	at_ = 0;
	held_ = static_cast<std::size_t>(got);
	last_ = buffer_[held_ - 1];
	return static_cast<unsigned char>(buffer_[at_]);
}

int terminal_input::snextc()
{
	if (at_ < held_)
		++at_;
	return sgetc();
}

}  // namespace triunghi
