// triunghi: asks for a size, then prints that many rows of Pascal's
// triangle and the Fibonacci numbers summed from its shallow diagonals.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "screen.hpp"
#include "size_reader.hpp"
#include "triangle.hpp"

[[noreturn]] static void die(const char* message, const char* detail = nullptr)
{
	std::cerr << "triunghi: " << message;
	if (detail)
		std::cerr << ": " << detail;
	std::cerr << std::endl;
	std::exit(EXIT_FAILURE);
}

int main()
{
	clear_screen();
	std::cout << "Dati marimea triunghiului";

	std::int16_t n;
	if (!read_size(std::cin, n))
		die("se astepta un numar intreg");
	static_assert(max_size == 19, "the message below names the largest size");
	if (n > max_size)
		die("marimea cea mai mare este 19");

	table a;
	fill(a, n);
	write_triangle(std::cout, a, n);
	write_fibonacci(std::cout, a, n);

	// Every line was flushed as it ended; a write that failed on the way
	// (a full disk, a closed output) left the stream bad and errno set.
	if (!std::cout.flush())
		die("eroare la scriere", errno ? std::strerror(errno) : nullptr);
	return EXIT_SUCCESS;
}
