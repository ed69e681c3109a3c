// A stream buffer that hands on the characters of another one at a time and
// remembers the last one taken.  The dialogue asks it whether the user's
// typing ended with a line end, and so where the cursor stands.
#pragma once

#include <streambuf>

namespace triunghi {

class tracked_input : public std::streambuf {
public:
	explicit tracked_input(std::streambuf& source) : source_(source) {}

	// The last character taken, or traits_type::eof() if none was.
	[[nodiscard]] int_type last_taken() const { return last_; }

protected:
	// No buffer of its own: every character is asked of the source, which
	// so reads no further ahead than it would without this one between.
	int_type underflow() override { return source_.sgetc(); }

	int_type uflow() override
	{
		int_type c = source_.sbumpc();
		if (!traits_type::eq_int_type(c, traits_type::eof()))
			last_ = c;
		return c;
	}

private:
	std::streambuf& source_;
	int_type last_ = traits_type::eof();
};

}  // namespace triunghi
