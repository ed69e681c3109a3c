#include "terminal_input.hpp"

#include <cerrno>

#include "os.hpp"

namespace triunghi {

void terminal_input::read_chunk()
{
	os::terminal_chunk got = os::read_terminal(os::terminal_chunk_size);
	at_ = 0;
	held_ = 0;
	if (got.count < 0) {
		failed_ = true;
		error_ = errno;
	}
	if (got.count <= 0) {
		ended_ = true;
		return;
	}
	chunk_ = got.bytes;
	held_ = static_cast<std::size_t>(got.count);
	last_ = chunk_[held_ - 1];
}

int terminal_input::sgetc()
{
	// The end of the input, once typed, stays the end, as it does for C's
	// stdin: no second read waits for more.
	if (at_ == held_ && !ended_)
		read_chunk();
	if (at_ == held_)
		return -1;
	return static_cast<unsigned char>(chunk_[at_]);
}

int terminal_input::snextc()
{
	if (at_ < held_)
		++at_;
	return sgetc();
}

// A terminal hands over less than a whole chunk only where the typing ended:
// at a line end, or at an end of input typed in the middle of a line, after
// which nothing of that line is left.  A full chunk with no line end at its
// end is part of a longer line.
void terminal_input::drop_rest_of_line()
{
	while (!ended_ && held_ == os::terminal_chunk_size && last_ != '\n')
		read_chunk();
	at_ = held_;
}

}  // namespace triunghi
