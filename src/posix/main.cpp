// triunghi: asks for a size, then prints that many rows of Pascal's
// triangle and the Fibonacci numbers summed from its shallow diagonals.
#include "dialogue.hpp"
#include "posix_system.hpp"

int main(int argc, char* argv[])
{
	triunghi::posix_platform platform;
	return triunghi::run_dialogue(platform, argc, argv);
}
