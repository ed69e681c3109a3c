// The dialogue with the user, written once for every platform over the
// console each one provides: clear the screen, prompt, read the size, then
// refuse it or write both listings, and give the exit status.
//
// A console has: out(), the output stream of the listings; read_size(n),
// which reads the size into n and says how the reading went;
// is_terminal(stream), the answers of its terminal_answers;
// echo_ended_line(), whether the echo of what the terminal handed over ended
// a line; fail(message, reason, new_line), which writes "triunghi: message"
// (and ": reason") to standard error in one write, after a line end when
// new_line, and gives the failure status; finish(), which flushes the output
// and tells whether every write went through; read_failure() and
// write_failure(), the reasons of a failed read or write.  The clearing and
// whether /? asks for the help come from console.hpp itself.
#pragma once

#include <cstdint>

#include "console.hpp"
#include "options.hpp"
#include "texts.hpp"
#include "triangle.hpp"

namespace triunghi {

enum class reading { number, no_number, failed };

// Whether output to a standard stream must start a line of its own, so as
// not to stick to what the terminal shows before its cursor: the typing,
// when its echo ended with no line end, or else the prompt.  That holds only
// where the stream and that text are both on the terminal; a row after
// input from a pipe or a file stays beside the prompt.
template <typename Console>
bool needs_line(const Console& console, stream s)
{
	if (!console.is_terminal(s))
		return false;
	if (console.is_terminal(stream::input))
		return !console.echo_ended_line();
	return s == stream::error && console.is_terminal(stream::output);
}

template <typename Console>
int finish(Console& console)
{
	if (!console.finish())
		return console.fail(texts::write_error, console.write_failure(), false);
	return 0;
}

template <typename Console>
int run_dialogue(Console& console, int argc, const char* const* argv)
{
	if (const char* text = option_text(argc, argv, takes_slash_help())) {
		console.out() << text;
		return finish(console);
	}

	clear_screen();
	console.out() << texts::prompt;
	std::int16_t n;
	switch (console.read_size(n)) {
	case reading::failed:
		return console.fail(texts::read_error, console.read_failure(),
		                    needs_line(console, stream::error));
	case reading::no_number:
		return console.fail(texts::not_a_number, nullptr, needs_line(console, stream::error));
	case reading::number:
		break;
	}
	if (n > max_size)
		return console.fail(texts::too_large, nullptr, needs_line(console, stream::error));

	if (needs_line(console, stream::output))
		console.out() << line_end;
	table a;
	fill(a, n);
	write_triangle(console.out(), a, n);
	write_fibonacci(console.out(), a, n);
	return finish(console);
}

}  // namespace triunghi
