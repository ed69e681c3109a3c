// Fuzzes the reader of the size against an oracle written apart from it:
// std::strtoll with base 0 finds the number and where it ends, and the few
// rules where the reader differs from strtoll are spelled out here, so that
// the oracle holds whatever a C library's strtoll takes beyond C's own.
#include "size_rules.hpp"
#include "unread.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct outcome {
	std::optional<std::int16_t> size;
	std::string unread;
};

bool classic_space(char c)
{
	return std::strchr(" \t\n\v\f\r", c) && c != '\0';
}

bool hex_digit(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits of the number, modulo 2^16, taken a chunk at a time with
// strtoull, so that no length of input overflows.
std::uint16_t digits_mod_65536(const std::string& digits, int base)
{
	std::uint64_t value = 0;
	for (std::size_t at = 0; at < digits.size(); at += 8) {
		std::string chunk = digits.substr(at, 8);
		std::uint64_t scale = 1;
		for (std::size_t k = 0; k < chunk.size(); ++k)
			scale *= static_cast<std::uint64_t>(base);
		value = (value * (scale % 65536) + std::strtoull(chunk.c_str(), nullptr, base)) % 65536;
	}
	return static_cast<std::uint16_t>(value);
}

outcome expected(const std::string& input)
{
	std::size_t p = 0;
	while (p < input.size() && classic_space(input[p]))
		++p;
	if (p == input.size())
		return {std::nullopt, ""};

	std::size_t after_sign = p + (input[p] == '+' || input[p] == '-');
	bool negative = input[p] == '-';
	// strtoll reads "0x" with no hex digit as 0; the reader wants a digit.
	if (input.compare(after_sign, 1, "0") == 0 && after_sign + 1 < input.size() &&
	    (input[after_sign + 1] == 'x' || input[after_sign + 1] == 'X') &&
	    (after_sign + 2 == input.size() || !hex_digit(input[after_sign + 2])))
		return {std::nullopt, input.substr(after_sign + 2)};

	// The reader knows no binary numbers: "0b1" is an octal 0 before "b1".
	// A C23 strtoll (glibc 2.41 on) would read it as 1.
	if (input.compare(after_sign, 1, "0") == 0 && after_sign + 1 < input.size() &&
	    (input[after_sign + 1] == 'b' || input[after_sign + 1] == 'B'))
		return {0, input.substr(after_sign + 1)};

	std::string text = input.substr(p);  // strtoll stops at a NUL byte too
	char* end;
	errno = 0;
	long long value = std::strtoll(text.c_str(), &end, 0);
	std::size_t used = static_cast<std::size_t>(end - text.c_str());
	if (used == 0)
		return {std::nullopt, input.substr(after_sign)};

	std::uint16_t low;
	if (errno != ERANGE) {
		low = static_cast<std::uint16_t>(static_cast<unsigned long long>(value));
	} else {
		// strtoll saturated; work the wrap-around out from the digits.
		std::string number = text.substr(after_sign - p, used - (after_sign - p));
		int base = 10;
		if (number.size() > 1 && number[0] == '0') {
			base = (number[1] == 'x' || number[1] == 'X') ? 16 : 8;
			number.erase(0, base == 16 ? 2 : 1);
		}
		low = digits_mod_65536(number, base);
		if (negative)
			low = static_cast<std::uint16_t>(0u - low);
	}
	return {static_cast<std::int16_t>(low), input.substr(p + used)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	std::string input(reinterpret_cast<const char*>(data), size);
	outcome want = expected(input);

	std::stringbuf in(input);
	triunghi::parsed_size got = triunghi::parse_size(in);
	if (got.have_number != want.size.has_value() || (got.have_number && got.n != *want.size) ||
	    unread(in) != want.unread)
		std::abort();
	return 0;
}
