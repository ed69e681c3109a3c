// Pascal's triangle in a fixed square array, and the two listings drawn
// from it.  The listings are written once, for any output stream that takes
// text, the triangle's numbers and the line end.
#pragma once

#include <cstdint>

#include "line_end.hpp"
#include "project.hpp"

namespace triunghi {

// Rows and columns are numbered from 1; index 0 is never used, so the
// array holds triangles of size 1 to max_size. A plain array, indexed by
// the listings' signed counters as they are, where std::array would want a
// cast at every index.
using triangle = std::int32_t[max_size + 1][max_size + 1];  // NOLINT(modernize-avoid-c-arrays)

// Fills rows and columns 1..n: the binomial coefficients on and below the
// diagonal, zeros above it.  n must not exceed max_size; for n <= 0 the
// triangle is left untouched.
void fill(triangle& a, std::int16_t n);

// Writes rows 1..n of the triangle, each number followed by two blanks.
template <typename Output>
void write_triangle(Output& out, const triangle& a, std::int16_t n)
{
	for (std::int16_t i = 1; i <= n; ++i) {
		for (std::int16_t j = 1; j <= i; ++j)
			out << a[i][j] << "  ";
		out << line_end;
	}
}

namespace detail {

// Adds the low 16 bits of a triangle's entry to the diagonal sum, a 16-bit
// number because that is the type the listing writes.  No sum up to
// max_size comes near its range (the largest is 4181); the addition is done
// unsigned all the same, so that it is defined for any entries.
inline std::int16_t add_low16(std::int16_t s, std::int32_t entry)
{
	auto sum = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s) +
	                                      static_cast<std::uint16_t>(entry));
	return static_cast<std::int16_t>(sum);
}

}  // namespace detail

// The sum of the l-th shallow diagonal, a[i][l + 1 - i] for i = 1..l, of a
// triangle filled for at least l.
inline std::int16_t diagonal_sum(const triangle& a, std::int16_t l)
{
	std::int16_t s = 0;
	for (std::int16_t i = 1; i <= l; ++i)
		s = detail::add_low16(s, a[i][l + 1 - i]);
	return s;
}

// Writes "1=Fibo(1)", then F(l) for l = 2..n as the sum of the l-th shallow
// diagonal of the triangle filled for the same n.
template <typename Output>
void write_fibonacci(Output& out, const triangle& a, std::int16_t n)
{
	out << "1=Fibo(1)" << line_end;
	for (std::int16_t l = 2; l <= n; ++l)
		out << diagonal_sum(a, l) << "=Fibo(" << l << ")" << line_end;
}

}  // namespace triunghi
