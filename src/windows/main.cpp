// triunghi on Windows: the dialogue over the console or what the
// standard streams are redirected to.
#include "dialogue.hpp"
#include "windows_system.hpp"

int main(int argc, char* argv[])
{
	int status = 0;
	{
		triunghi::windows_platform platform;
		status = triunghi::run_dialogue(platform, argc, argv);
	}
	triunghi::hold_own_window();
	return status;
}
