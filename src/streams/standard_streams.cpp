#include "standard_streams.hpp"

#include "size_rules.hpp"

namespace triunghi {

size_read standard_streams::read_size()
{
	const bool typed = terminals_[stream::input];
	// The prompt shows before the wait.
	out_.flush();
	size_reading r = read_size_from(in_);
	if (typed)
		in_.finish_line();
	else
		give_back(input_handle, in_.unread());
	// A failed read before all, then no digit, else the size.
	if (in_.failed())
		return {reading::failed, 0, reason_(in_.error())};
	if (!r.have_number)
		return {reading::no_number, 0, nullptr};
	return {reading::number, r.n, nullptr};
}

}  // namespace triunghi
