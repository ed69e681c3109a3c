// The dialogue with the user, written once for every platform: clear the
// screen, prompt, read the size, then refuse it or write both listings, and
// give the exit status.
#pragma once

#include <cstdint>

#include "failure_line.hpp"
#include "options.hpp"
#include "platform.hpp"
#include "texts.hpp"
#include "triangle.hpp"

namespace triunghi {

// Whether output to a standard stream must start a line of its own, so as
// not to stick to what the terminal shows before its cursor: the typing,
// when its echo ended with no line end, or else the prompt.  That holds
// where the stream and that text are both on the terminal, and for a
// message in the very pipe or file that took the prompt; a row after input
// from a pipe or a file stays beside the prompt.
template <platform P>
bool needs_own_line(const P& p, stream s)
{
	if (!p.is_terminal(s))
		return s == stream::error && p.error_is_output();
	if (p.is_terminal(stream::input))
		return !p.echo_ended_line();
	return s == stream::error && p.is_terminal(stream::output);
}

// Writes "triunghi: message" (and ": reason") to standard error in one
// write, on a line of its own when own_line, and gives the failure
// status.
template <platform P>
int report_failure(P& p, const char* message, const char* reason, bool own_line)
{
	failure_line line(P::line_end_bytes, message, reason, own_line);
	p.write_message(line.data(), line.size());
	return 1;
}

// A failure of the dialogue itself, after the prompt, which the message
// must not stick to.
template <platform P>
int refuse(P& p, const char* message, const char* reason)
{
	return report_failure(p, message, reason, needs_own_line(p, stream::error));
}

// The status once the output is out: a write that failed on the way is a
// failure, reported at the end, where every line the program wrote ended.
template <platform P>
int close_output(P& p)
{
	if (!p.flush_output())
		return report_failure(p, texts::write_error, p.write_failure(), false);
	return 0;
}

template <platform P>
int run_dialogue(P& p, int argc, const char* const* argv)
{
	switch (chosen_option(argc, argv, p.takes_slash_help())) {
	case option::help:
		write_help(p.out(), p.takes_slash_help(), p.further_reading());
		return close_output(p);
	case option::version:
		p.out() << texts::version;
		return close_output(p);
	case option::none:
		break;
	}

	p.clear_screen();
	p.out() << texts::prompt;
	const read_result size = p.read_size();
	switch (size.outcome) {
	case read_outcome::failed:
		return refuse(p, texts::read_error, size.reason);
	case read_outcome::no_number:
		return refuse(p, texts::not_a_number, nullptr);
	case read_outcome::number:
		break;
	}
	const std::int16_t n = size.n;
	if (n > max_size)
		return refuse(p, texts::too_large, nullptr);

	if (needs_own_line(p, stream::output))
		p.out() << line_end;
	triangle a;
	fill(a, n);
	write_triangle(p.out(), a, n);
	write_fibonacci(p.out(), a, n);
	return close_output(p);
}

}  // namespace triunghi
