// The length of a C string, at compile time too, with no library beneath
// it, for the code that runs freestanding.
#pragma once

#include <cstddef>

namespace triunghi {

constexpr std::size_t text_length(const char* text)
{
	std::size_t n = 0;
	while (text[n] != '\0')
		++n;
	return n;
}

}  // namespace triunghi
