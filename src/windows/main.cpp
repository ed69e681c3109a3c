// triunghi on Windows: the dialogue over the console or what the
// standard streams are redirected to.
#include "dialogue.hpp"
#include "windows_system.hpp"

int main(int argc, char* argv[])
{
	triunghi::windows_platform platform;
	return triunghi::run_dialogue(platform, argc, argv);
}
