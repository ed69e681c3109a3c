#include "triangle.hpp"
#include <cstdint>

namespace triunghi {

void fill(triangle& a, std::int16_t n)
{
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

}  // namespace triunghi
