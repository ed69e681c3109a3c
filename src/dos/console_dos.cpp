// The console of DOS: its device information, the video BIOS, and DOS's own
// reading of the keyboard.
#include "console.hpp"

#include "dos.hpp"

namespace triunghi {

namespace {

constexpr std::uint16_t is_device = 0x80;
constexpr std::uint16_t console_input = 0x01;
constexpr std::uint16_t console_output = 0x02;

}  // namespace

bool is_terminal(stream s)
{
	std::uint16_t handle = dos::error;
	std::uint16_t console = console_output;
	if (s == stream::input) {
		handle = dos::input;
		console = console_input;
	} else if (s == stream::output) {
		handle = dos::output;
	}
	std::uint16_t info = dos::device_information(handle);
	return (info & is_device) != 0 && (info & console) != 0;
}

void clear_screen()
{
	// A file or another device on standard output keeps no trace of it.
	if (!is_terminal(stream::output))
		return;
	dos::video_mode mode = dos::current_video_mode();
	std::uint8_t rows = dos::last_row();
	dos::blank_window(rows != 0 ? rows : 24, static_cast<std::uint8_t>(mode.columns - 1));
	dos::put_cursor(mode.page, 0, 0);
}

long read_terminal(char* buffer, std::size_t size)
{
	dos::result r = dos::read(dos::input, buffer, static_cast<std::uint16_t>(size));
	return r.failed ? -1 : static_cast<long>(r.ax);
}

bool takes_slash_help()
{
	return true;
}

}  // namespace triunghi
