// The Windows side of the hosted build: console modes for the terminal
// questions, and the console's own clearing.
#include "os.hpp"

#include <windows.h>

namespace triunghi::os {

namespace {

HANDLE handle(stream s)
{
	DWORD which = STD_ERROR_HANDLE;
	if (s == stream::input)
		which = STD_INPUT_HANDLE;
	else if (s == stream::output)
		which = STD_OUTPUT_HANDLE;
	return GetStdHandle(which);
}

}  // namespace

// A console handle has a console mode; a file, a pipe or NUL has none.
bool is_terminal(stream s)
{
	DWORD mode;
	HANDLE h = handle(s);
	return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mode) != 0;
}

// A pipe cannot be told from another here; a file on disk by its volume
// and its index on it.
bool error_is_output()
{
	HANDLE out = handle(stream::output);
	HANDLE err = handle(stream::error);
	BY_HANDLE_FILE_INFORMATION a;
	BY_HANDLE_FILE_INFORMATION b;
	if (GetFileType(out) != FILE_TYPE_DISK || GetFileType(err) != FILE_TYPE_DISK ||
	    GetFileInformationByHandle(out, &a) == 0 || GetFileInformationByHandle(err, &b) == 0)
		return false;
	return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
	       a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// The console's calls give no error code: a console that refuses them
// refuses the prompt's write too, which reports it.
int clear_screen()
{
	HANDLE out = handle(stream::output);
	CONSOLE_SCREEN_BUFFER_INFO info;
	// Fails when standard output is a file or a pipe, which stays untouched.
	if (out == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(out, &info) == 0)
		return 0;
	DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
	COORD home = {0, 0};
	DWORD written;
	FillConsoleOutputCharacterA(out, ' ', cells, home, &written);
	FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
	SetConsoleCursorPosition(out, home);
	return 0;
}

// Text mode hands over fewer bytes than it read, so the position cannot be
// moved back by what was not taken: the rest of the chunk is gone, as from
// a pipe.
void give_back(std::size_t /*count*/) {}

bool takes_slash_help()
{
	return true;
}

// The text beside the executable in its zip, named by the build.
const char* documentation()
{
	return TRIUNGHI_ZIP_README;
}

}  // namespace triunghi::os
