// triunghi: asks for a size, then prints that many rows of Pascal's
// triangle and the Fibonacci numbers summed from its shallow diagonals.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "console.hpp"
#include "options.hpp"
#include "size_reader.hpp"
#include "terminal_input.hpp"
#include "triangle.hpp"

namespace {

using namespace triunghi;

// Writes "triunghi: message" to standard error in one write, so that no
// other process's output can come between its parts, and exits with 1.
// A message that would stick to the prompt starts on a new line.
[[noreturn]] void die(const std::string& message, bool after_prompt = false)
{
	std::string line = after_prompt ? "\n" : "";
	line += "triunghi: " + message + "\n";
	std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
	std::exit(EXIT_FAILURE);
}

std::string with_reason(const char* message, int error)
{
	return error != 0 ? std::string(message) + ": " + std::strerror(error) : message;
}

// Every line was flushed as it ended; a write that failed on the way (a
// full disk, a closed output) left the stream bad and errno set.
int finish_output()
{
	if (!std::cout.flush())
		die(with_reason("eroare la scriere", errno));
	return EXIT_SUCCESS;
}

// Whether output to a standard stream must start a line of its own, so as
// not to stick to what the terminal shows before its cursor: the typing,
// when its echo ended with no line end, or else the prompt.  That holds only
// where the stream and that text are both on the terminal.
class cursor {
public:
	// Asks the terminal questions at once, before any write: a failed write
	// leaves its reason in errno, which a later question would overwrite.
	explicit cursor(const terminal_input& typing)
		: typing_(typing), typed_(is_terminal(stream::input)), output_(is_terminal(stream::output)),
		  error_(is_terminal(stream::error))
	{}

	// Whether the input is typed at the terminal.
	[[nodiscard]] bool typed() const { return typed_; }

	[[nodiscard]] bool needs_line(stream s) const
	{
		if (!(s == stream::error ? error_ : output_))
			return false;
		if (typed_)
			return !typing_.echo_ended_line();
		// A row piped in stays beside the prompt, as it always has.
		return s == stream::error && output_;
	}

private:
	const terminal_input& typing_;
	bool typed_;
	bool output_;
	bool error_;
};

}  // namespace

int main(int argc, char* argv[])
{
	if (const char* text = option_text(argc, argv)) {
		std::cout << text;
		return finish_output();
	}

	terminal_input terminal;
	const cursor at(terminal);
	clear_screen();
	std::cout << "Dati marimea triunghiului";

	// Typed input is read as the terminal hands it over, so that the echo's
	// end is known; other input through std::cin, which reads through C's
	// stdin: that keeps the reason of a failed read apart from the end of
	// the input, and leaves a regular file's rest to the next reader.
	bool typed = at.typed();
	std::istream in(typed ? &terminal : std::cin.rdbuf());
	in.tie(&std::cout);
	std::int16_t n;
	read_size(in, n);
	int read_error = errno;
	bool read_failed = typed ? terminal.error() != 0 : std::ferror(stdin) != 0;
	if (read_failed)
		die(with_reason("eroare la citire", typed ? terminal.error() : read_error),
		    at.needs_line(stream::error));
	if (in.fail())
		die("se astepta un numar intreg", at.needs_line(stream::error));
	if (n > max_size)
		die("marimea cea mai mare este " + std::to_string(max_size), at.needs_line(stream::error));

	if (at.needs_line(stream::output))
		std::cout << '\n';
	table a;
	fill(a, n);
	write_triangle(std::cout, a, n);
	write_fibonacci(std::cout, a, n);
	return finish_output();
}
