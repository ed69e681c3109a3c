#include "hosted_platform.hpp"

#include <cstring>

namespace triunghi {

hosted_platform::hosted_platform()
	: standard_streams(terminal_answers(os::is_terminal)), error_is_output_(os::error_is_output())
{}

const char* hosted_platform::reason(int error)
{
	return error != 0 ? std::strerror(error) : nullptr;
}

// A clearing that failed is a failed write of the output, reported at the
// end as any other.
void hosted_platform::clear_screen()
{
	if (int error = os::clear_screen(); error != 0)
		output_failed(error);
}

}  // namespace triunghi
