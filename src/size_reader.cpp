#include "size_reader.hpp"

#include <istream>

namespace triunghi {

namespace {

// The value of c as a digit of base, or -1 if it is none.
int digit_value(int c, std::uint32_t base)
{
	std::uint32_t d;
	if (c >= '0' && c <= '9')
		d = static_cast<std::uint32_t>(c - '0');
	else if (c >= 'a' && c <= 'f')
		d = static_cast<std::uint32_t>(c - 'a' + 10);
	else if (c >= 'A' && c <= 'F')
		d = static_cast<std::uint32_t>(c - 'A' + 10);
	else
		return -1;
	return d < base ? static_cast<int>(d) : -1;
}

}  // namespace

std::istream& read_size(std::istream& in, std::int16_t& n)
{
	// The sentry flushes the tied output, so the prompt shows before we
	// wait, and skips white space as the stream's locale defines it.
	std::istream::sentry ok(in);
	if (!ok)
		return in;

	std::streambuf& sb = *in.rdbuf();
	int c = sb.sgetc();
	bool negative = c == '-';
	if (c == '+' || c == '-')
		c = sb.snextc();

	std::uint32_t base = 10;
	std::uint32_t value = 0;
	bool have_digit = false;
	if (c == '0') {
		// A lone 0, or 0 before 8 or 9, is an octal number that ends there.
		c = sb.snextc();
		base = 8;
		have_digit = true;
		if (c == 'x' || c == 'X') {
			c = sb.snextc();
			base = 16;
			have_digit = false;
		}
	}
	for (int d; (d = digit_value(c, base)) >= 0; c = sb.snextc()) {
		// Unsigned, so the wrap-around is well defined.
		value = value * base + static_cast<std::uint32_t>(d);
		have_digit = true;
	}

	std::ios::iostate state = std::ios::goodbit;
	if (c == std::istream::traits_type::eof())
		state |= std::ios::eofbit;
	if (have_digit) {
		if (negative)
			value = 0U - value;
		n = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
	} else {
		state |= std::ios::failbit;
	}
	in.setstate(state);
	return in;
}

}  // namespace triunghi
