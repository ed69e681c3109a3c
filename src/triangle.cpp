#include "triangle.hpp"

#include <cassert>
#include <ostream>

namespace triunghi {

void fill(table& a, std::int16_t n)
{
	assert(n <= max_size);
	// The zeros above the diagonal are read by the diagonal sums.
	for (std::int16_t i = 1; i <= n; ++i)
		for (std::int16_t j = 1; j <= n; ++j)
			a[i][j] = 0;
	for (std::int16_t i = 1; i <= n; ++i)
		a[i][i] = 1;
	for (std::int16_t i = 2; i <= n; ++i)
		a[i][1] = 1;
	for (std::int16_t i = 3; i <= n; ++i)
		for (std::int16_t j = 2; j <= i - 1; ++j)
			a[i][j] = a[i - 1][j] + a[i - 1][j - 1];
}

void write_triangle(std::ostream& out, const table& a, std::int16_t n)
{
	for (std::int16_t i = 1; i <= n; ++i) {
		for (std::int16_t j = 1; j <= i; ++j)
			out << a[i][j] << "  ";
		out << std::endl;
	}
}

namespace {

// Adds the low 16 bits of a table entry to the diagonal sum, a 16-bit
// number because that is the type the listing writes.  No sum up to
// max_size comes near its range (the largest is 4181); the addition is done
// unsigned all the same, so that it is defined for any entries.
std::int16_t add_low16(std::int16_t s, std::int32_t entry)
{
	auto sum = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s) +
	                                      static_cast<std::uint16_t>(entry));
	return static_cast<std::int16_t>(sum);
}

}  // namespace

void write_fibonacci(std::ostream& out, const table& a, std::int16_t n)
{
	out << "1=Fibo(1)" << std::endl;
	for (std::int16_t l = 2; l <= n; ++l) {
		std::int16_t s = 0;
		for (std::int16_t i = 1; i <= l; ++i)
			s = add_low16(s, a[i][l + 1 - i]);
		out << s << "=Fibo(" << l << ")" << std::endl;
	}
}

}  // namespace triunghi
