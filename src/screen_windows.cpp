#include "screen.hpp"

#include <windows.h>

void clear_screen()
{
	HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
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
