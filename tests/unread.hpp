// What a reader left in a std::stringbuf, read on from where it stopped:
// the size's tests and its fuzz target compare it with what their oracle
// says the reader must leave.
#pragma once

#include <sstream>
#include <string>

inline std::string unread(std::stringbuf& in)
{
	std::string rest;
	for (int c = in.sgetc(); c != std::char_traits<char>::eof(); c = in.snextc())
		rest += static_cast<char>(c);
	return rest;
}
