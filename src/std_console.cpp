#include "std_console.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "size_reader.hpp"

namespace triunghi {

// Typed input is read as the terminal hands it over, so that the echo's end
// is known; other input through std::cin, which reads through C's stdin:
// that keeps the reason of a failed read apart from the end of the input,
// and leaves a regular file's rest to the next reader.
std_console::std_console() : in_(terminals_[stream::input] ? &terminal_ : std::cin.rdbuf())
{
	in_.tie(&std::cout);
}

std::ostream& std_console::out()
{
	return std::cout;
}

reading std_console::read_size(std::int16_t& n)
{
	triunghi::read_size(in_, n);
	int error = errno;
	bool typed = terminals_[stream::input];
	if (typed ? terminal_.error() != 0 : std::ferror(stdin) != 0) {
		read_error_ = typed ? terminal_.error() : error;
		return reading::failed;
	}
	return in_.fail() ? reading::no_number : reading::number;
}

// The whole line goes in one write, so that no other process's output can
// come between its parts.
int std_console::fail(const char* message, const char* reason, bool new_line)
{
	std::string line = new_line ? "\n" : "";
	line += std::string("triunghi: ") + message;
	if (reason != nullptr)
		line += std::string(": ") + reason;
	line += "\n";
	std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
	return EXIT_FAILURE;
}

// Every line was flushed as it ended; a write that failed on the way (a
// full disk, a closed output) left the stream bad and errno set.
bool std_console::finish()
{
	if (std::cout.flush())
		return true;
	write_error_ = errno;
	return false;
}

const char* std_console::read_failure() const
{
	return read_error_ != 0 ? std::strerror(read_error_) : nullptr;
}

const char* std_console::write_failure() const
{
	return write_error_ != 0 ? std::strerror(write_error_) : nullptr;
}

}  // namespace triunghi
