#include "options.hpp"

namespace triunghi {

namespace {

// Not strcmp: a freestanding build has no C library to take it from.
bool equal_text(const char* a, const char* b)
{
	while (*a != '\0' && *a == *b) {
		++a;
		++b;
	}
	return *a == *b;
}

}  // namespace

option chosen_option(int argc, const char* const* argv, bool slash_help)
{
	if (argc != 2)
		return option::none;
	if (equal_text(argv[1], "--help") || (slash_help && equal_text(argv[1], "/?")))
		return option::help;
	if (equal_text(argv[1], "--version"))
		return option::version;
	return option::none;
}

}  // namespace triunghi
