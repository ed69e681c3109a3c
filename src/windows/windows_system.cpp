#include "windows_system.hpp"
#include "library_reason.hpp"
#include "texts.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <io.h>
#include <windows.h>

namespace triunghi {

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

// A console handle has a console mode; a file, a pipe or NUL has none.
bool is_console(stream s)
{
	DWORD mode;
	HANDLE h = handle(s);
	return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mode) != 0;
}

// A pipe cannot be told from another here; a file on disk by its volume
// and its index on it.
bool is_the_same_file(HANDLE one, HANDLE other)
{
	BY_HANDLE_FILE_INFORMATION a;
	BY_HANDLE_FILE_INFORMATION b;
	if (GetFileType(one) != FILE_TYPE_DISK || GetFileType(other) != FILE_TYPE_DISK ||
	    GetFileInformationByHandle(one, &a) == 0 || GetFileInformationByHandle(other, &b) == 0)
		return false;
	return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
	       a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

void hold_own_window()
{
	DWORD processes[2];  // NOLINT(modernize-avoid-c-arrays)
	if (GetConsoleProcessList(processes, 2) != 1 || !is_console(stream::input) ||
	    !is_console(stream::output))
		return;
	// What was typed before the line shows does not close the window, nor
	// an Enter within half a second of it: a key held down or pressed twice
	// to end the size would close the window before the listing is read.
	HANDLE in = handle(stream::input);
	FlushConsoleInputBuffer(in);
	windows_system::write_to(output_handle, texts::press_enter, std::strlen(texts::press_enter));
	windows_system::write_to(output_handle, windows_system::line_end_bytes,
	                         std::strlen(windows_system::line_end_bytes));
	constexpr ULONGLONG settle_ms = 500;
	const ULONGLONG shown = GetTickCount64();
	char c = '\0';
	DWORD got = 0;
	while (ReadConsoleA(in, &c, 1, &got, nullptr) != 0 && got == 1) {
		if (c == '\n' && GetTickCount64() - shown >= settle_ms)
			break;
	}
}

windows_system::windows_system()
	: terminals_(is_console),
	  error_is_output_(!terminals_[stream::error] &&
                       is_the_same_file(handle(stream::output), handle(stream::error)))
{}

transfer windows_system::write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	std::size_t written = 0;
	while (written < count) {
		auto chunk = static_cast<unsigned>(std::min<std::size_t>(count - written, 1U << 16U));
		int taken = _write(handle, bytes + written, chunk);
		if (taken < 0)
			return {written, errno};
		if (taken == 0)
			break;
		written += static_cast<std::size_t>(taken);
	}
	return {written, 0};
}

// The console's own line input, as typed and echoed, hands over a whole
// edited line with its CR LF, which the reader takes for blanks and a line
// end; Ctrl-Z stands there as the character it is.
transfer windows_system::read_from(std::uint16_t handle, char* bytes, std::size_t count) const
{
	if (handle == input_handle && is_terminal(stream::input)) {
		HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
		auto room = static_cast<DWORD>(std::min<std::size_t>(count, chunk_size));
		DWORD got = 0;
		if (ReadConsoleA(console, bytes, room, &got, nullptr) == 0)
			return {0, EIO};
		return {got, 0};
	}
	int got = _read(handle, bytes, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 16U)));
	if (got < 0)
		return {0, errno};
	return {static_cast<std::size_t>(got), 0};
}

const char* windows_system::reason(int error)
{
	return library_reason(error);
}

// Clears what the window shows and puts the cursor at its top left; the
// lines above the window, the console's scrollback, stay, as a terminal's
// do on Linux.  The console's calls give no error code: a console that
// refuses them refuses the prompt's write too, which reports it.  Nothing
// is held before the clearing, which comes first.
void windows_system::clear_screen(output_stream<windows_system>& /*out*/)
{
	HANDLE out = handle(stream::output);
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (GetConsoleScreenBufferInfo(out, &info) == 0)
		return;
	const SMALL_RECT window = info.srWindow;
	const DWORD rows = static_cast<DWORD>(window.Bottom - window.Top) + 1;
	const DWORD cells = static_cast<DWORD>(info.dwSize.X) * rows;
	const COORD top = {0, window.Top};
	DWORD written;
	FillConsoleOutputCharacterA(out, ' ', cells, top, &written);
	FillConsoleOutputAttribute(out, info.wAttributes, cells, top, &written);
	SetConsoleCursorPosition(out, COORD{window.Left, window.Top});
}

}  // namespace triunghi
