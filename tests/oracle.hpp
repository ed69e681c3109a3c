// The expected listings, worked out apart from the program's table: the
// binomials by their product formula, Fibonacci by its recurrence; and the
// message for a size above the largest, in the tests' own words.
#pragma once

#include <cstdint>
#include <string>

#include "project.hpp"

inline std::int64_t binomial(int n, int k)
{
	std::int64_t c = 1;
	for (int t = 1; t <= k; ++t)
		c = c * (n - k + t) / t;
	return c;
}

inline std::string triangle_rows(int n)
{
	std::string rows;
	for (int i = 0; i < n; ++i) {
		for (int k = 0; k <= i; ++k)
			rows += std::to_string(binomial(i, k)) + "  ";
		rows += "\n";
	}
	return rows;
}

inline std::string fibonacci_lines(int n)
{
	std::string lines = "1=Fibo(1)\n";
	std::int64_t previous = 1;
	std::int64_t current = 1;
	for (int l = 2; l <= n; ++l) {
		lines += std::to_string(current) + "=Fibo(" + std::to_string(l) + ")\n";
		std::int64_t next = previous + current;
		previous = current;
		current = next;
	}
	return lines;
}

// Both listings of size n, as a run writes them after the prompt.
inline std::string listing(int n)
{
	return triangle_rows(n) + fibonacci_lines(n);
}

// The message for a size above the largest, which takes its size from the
// project and its words from here, apart from the program's.
inline std::string too_large_message()
{
	return "triunghi: marimea cea mai mare este " + std::to_string(triunghi::max_size);
}
