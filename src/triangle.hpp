// Pascal's triangle in a fixed table, and the two listings drawn from it.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace triunghi {

inline constexpr std::int16_t max_size = 19;

// Rows and columns are numbered from 1; index 0 is never used, so the
// table holds triangles of size 1 to max_size. A plain array, indexed by
// the listings' signed counters as they are, where std::array would want a
// cast at every index.
using table = std::int32_t[max_size + 1][max_size + 1];  // NOLINT(modernize-avoid-c-arrays)

// Fills rows and columns 1..n: the binomial coefficients on and below the
// diagonal, zeros above it.  n must not exceed max_size; for n <= 0 the
// table is left untouched.
void fill(table& a, std::int16_t n);

// Writes rows 1..n of the triangle, each number followed by two blanks.
void write_triangle(std::ostream& out, const table& a, std::int16_t n);

// Writes "1=Fibo(1)", then F(l) for l = 2..n as the sum of the l-th shallow
// diagonal of the table filled for the same n.
void write_fibonacci(std::ostream& out, const table& a, std::int16_t n);

}  // namespace triunghi
