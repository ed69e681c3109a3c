// The streams' handles on Windows: the C runtime's descriptors 0, 1 and 2,
// in its text mode, which turns a line feed written into CR LF and a CR LF
// read into a line feed, and ends the input at Ctrl-Z; and the console's
// own line input when standard input is the console.
#include "handles.hpp"

#include "os.hpp"

#include <algorithm>
#include <cerrno>
#include <io.h>
#include <windows.h>

namespace triunghi {

transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	std::size_t written = 0;
	while (written < count) {
		auto most = static_cast<unsigned>(std::min<std::size_t>(count - written, 1U << 16U));
		int taken = _write(handle, bytes + written, most);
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
transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	if (handle == input_handle && os::is_terminal(stream::input)) {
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

}  // namespace triunghi
