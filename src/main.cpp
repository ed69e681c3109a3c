// triunghi: asks for a size, then prints that many rows of Pascal's
// triangle and the Fibonacci numbers summed from its shallow diagonals.
#include "dialogue.hpp"
#include "std_console.hpp"

int main(int argc, char* argv[])
{
	triunghi::std_console console;
	return triunghi::run_dialogue(console, argc, argv);
}
