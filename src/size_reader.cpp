#include "size_reader.hpp"

#include <istream>

#include "size_rules.hpp"

namespace triunghi {

std::istream& read_size(std::istream& in, std::int16_t& n)
{
	// The sentry flushes the tied output, so the prompt shows before we
	// wait; the rules skip the white space themselves.
	std::istream::sentry ok(in, true);
	if (!ok)
		return in;

	size_reading r = read_size_from(*in.rdbuf());
	std::ios::iostate state = std::ios::goodbit;
	if (r.at_end)
		state |= std::ios::eofbit;
	if (r.have_number)
		n = r.n;
	else
		state |= std::ios::failbit;
	in.setstate(state);
	return in;
}

}  // namespace triunghi
