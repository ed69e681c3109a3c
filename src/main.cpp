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
#include "tracked_input.hpp"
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

// Whether the cursor stands right after the prompt: both outputs are on
// the terminal, and either the input does not come from it, so nothing was
// echoed, or the typing ended with no line end.
bool cursor_after_prompt(const std::istream& in, const tracked_input& typed)
{
	if (!is_terminal(stream::output) || !is_terminal(stream::error))
		return false;
	if (!is_terminal(stream::input))
		return true;
	return in.eof() && typed.last_taken() != '\n';
}

}  // namespace

int main(int argc, char* argv[])
{
	if (const char* text = option_text(argc, argv)) {
		std::cout << text;
		return finish_output();
	}

	clear_screen();
	std::cout << "Dati marimea triunghiului";

	// std::cin reads through C's stdin, which keeps the reason of a failed
	// read apart from the end of the input.
	tracked_input typed(*std::cin.rdbuf());
	std::istream in(&typed);
	in.tie(&std::cout);
	std::int16_t n;
	read_size(in, n);
	int read_error = errno;
	if (std::ferror(stdin) != 0)
		die(with_reason("eroare la citire", read_error), cursor_after_prompt(in, typed));
	if (in.fail())
		die("se astepta un numar intreg", cursor_after_prompt(in, typed));
	if (n > max_size)
		die("marimea cea mai mare este " + std::to_string(max_size),
		    cursor_after_prompt(in, typed));

	table a;
	fill(a, n);
	write_triangle(std::cout, a, n);
	write_fibonacci(std::cout, a, n);
	return finish_output();
}
