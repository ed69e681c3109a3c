// The rules by which the size of the triangle is read, over any stream
// buffer with sgetc() and snextc() as std::streambuf has them: the current
// character, or the next after moving on, with a negative value at the end.
// Written once for every platform, with no library beneath it.
#pragma once

#include <cstdint>

namespace triunghi {

struct parsed_size {
	bool have_number;  // else no digit stood where one was needed
	std::int16_t n;    // the size, when there is a number
};

namespace detail {

// White space as the C locale has it.
constexpr bool is_blank(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of c as a digit of base, or -1 if it is none.
constexpr int digit_value(int c, std::uint32_t base)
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

}  // namespace detail

// Skips white space, takes one optional sign, then the base from the first
// characters: 0x or 0X hexadecimal, 0 octal, any other digit decimal.
// Digits accumulate modulo 2^32 and the low 16 bits become the size.
// Reading stops before the first character that is not a digit of the base.
template <typename Buffer>
parsed_size parse_size(Buffer& sb)
{
	int c = sb.sgetc();
	while (detail::is_blank(c))
		c = sb.snextc();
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
	for (int d; (d = detail::digit_value(c, base)) >= 0; c = sb.snextc()) {
		// Unsigned, so the wrap-around is well defined.
		value = value * base + static_cast<std::uint32_t>(d);
		have_digit = true;
	}
	if (negative)
		value = 0U - value;
	return {have_digit, static_cast<std::int16_t>(static_cast<std::uint16_t>(value))};
}

}  // namespace triunghi
