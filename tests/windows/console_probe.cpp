// What a test reads of a console that the program shares: `console_probe
// tall ROWS LINES` makes the console's buffer ROWS high, so that it keeps
// lines above its window as a console window's scrollback does, and writes
// LINES numbered old lines into it; `console_probe above` writes each row
// above the window to standard output, its blanks at the end left out.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int tall(SHORT rows, int lines)
{
	HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (GetConsoleScreenBufferInfo(out, &info) == 0 ||
	    SetConsoleScreenBufferSize(out, COORD{info.dwSize.X, rows}) == 0) {
		std::fputs("console_probe: cannot make the console taller\n", stderr);
		return 1;
	}
	for (int line = 1; line <= lines; ++line)
		std::printf("old console line %d\n", line);
	return 0;
}

int above()
{
	HANDLE out =
		CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
	                nullptr, OPEN_EXISTING, 0, nullptr);
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (GetConsoleScreenBufferInfo(out, &info) == 0) {
		std::fputs("console_probe: no console\n", stderr);
		return 1;
	}
	std::string row(static_cast<std::size_t>(info.dwSize.X), ' ');
	for (SHORT y = 0; y < info.srWindow.Top; ++y) {
		DWORD got = 0;
		ReadConsoleOutputCharacterA(out, row.data(), static_cast<DWORD>(row.size()), COORD{0, y},
		                            &got);
		std::string shown = row.substr(0, got);
		shown.erase(shown.find_last_not_of(' ') + 1);
		std::printf("%s\n", shown.c_str());
	}
	return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
	if (argc == 4 && std::strcmp(argv[1], "tall") == 0)
		return tall(static_cast<SHORT>(std::atoi(argv[2])), std::atoi(argv[3]));
	if (argc == 2 && std::strcmp(argv[1], "above") == 0)
		return above();
	std::fputs("usage: console_probe tall ROWS LINES | console_probe above\n", stderr);
	return 2;
}
