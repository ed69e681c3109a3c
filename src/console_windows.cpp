#include "console.hpp"

#include <windows.h>

namespace triunghi {

namespace {

HANDLE handle(stream s)
{
	switch (s) {
	case stream::input:
		return GetStdHandle(STD_INPUT_HANDLE);
	case stream::output:
		return GetStdHandle(STD_OUTPUT_HANDLE);
	case stream::error:
		break;
	}
	return GetStdHandle(STD_ERROR_HANDLE);
}

}  // namespace

// A console handle has a console mode; a file, a pipe or NUL has none.
bool is_terminal(stream s)
{
	DWORD mode;
	HANDLE h = handle(s);
	return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mode) != 0;
}

void clear_screen()
{
	HANDLE out = handle(stream::output);
	CONSOLE_SCREEN_BUFFER_INFO info;
	// Fails when standard output is a file or a pipe, which stays untouched.
	if (out == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(out, &info))
		return;
	DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
	COORD home = {0, 0};
	DWORD written;
	FillConsoleOutputCharacterA(out, ' ', cells, home, &written);
	FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
	SetConsoleCursorPosition(out, home);
}

}  // namespace triunghi
