#include "hosted_platform.hpp"

#include <cstdio>
#include <cstring>

#include "os.hpp"

namespace triunghi {

namespace {

const char* reason(int error)
{
	return error != 0 ? std::strerror(error) : nullptr;
}

}  // namespace

hosted_platform::hosted_platform()
	: terminals_([](stream s) { return os::is_terminal(s); }),
	  error_is_output_(os::error_is_output()), out_(&output_)
{}

// Typed input is read as the terminal hands it over, so that the echo's end
// is known, and the rest of the typed line goes with it; other input through
// C's stdin, which keeps the reason of a failed read apart from the end of
// the input and leaves a regular file's rest to the next reader.
reading hosted_platform::read_size(std::int16_t& n)
{
	// The prompt shows before the wait.
	out_.flush();
	bool typed = terminals_[stream::input];
	size_reading r = typed ? read_size_from(terminal_) : read_size_from(stdin_);
	if (typed)
		terminal_.drop_rest_of_line();
	return outcome(r, typed ? terminal_.failed() : stdin_.failed(), n);
}

// A clearing that failed is a failed write of the output, reported at the
// end as any other.
void hosted_platform::clear_screen()
{
	if (!os::clear_screen())
		output_.keep_error();
}

bool hosted_platform::takes_slash_help()
{
	return os::takes_slash_help();
}

const char* hosted_platform::documentation()
{
	return os::documentation();
}

// Standard error is unbuffered: one fwrite is one write, so that no other
// process's output can come between the line's parts.  A report that
// cannot be written has nowhere else to go.
void hosted_platform::write_error(const char* bytes, std::size_t size)
{
	static_cast<void>(std::fwrite(bytes, 1, size, stderr));
}

// Every line was flushed as it ended; a write that failed on the way (a
// full disk, a closed output) left the stream bad and its reason kept.
bool hosted_platform::flush_output()
{
	return static_cast<bool>(out_.flush()) && output_.error() == 0;
}

const char* hosted_platform::read_failure() const
{
	return reason(terminals_[stream::input] ? terminal_.error() : stdin_.error());
}

const char* hosted_platform::write_failure() const
{
	return reason(output_.error());
}

}  // namespace triunghi
