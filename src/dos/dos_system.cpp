#include "dos_system.hpp"
#include "dos.hpp"
#include "platform.hpp"
#include "streams.hpp"
#include "system.hpp"

#include <cstdint>

namespace triunghi {

namespace {

constexpr std::uint16_t is_device = 0x80;
constexpr std::uint16_t console_input = 0x01;
constexpr std::uint16_t console_output = 0x02;

// Whether a standard stream is the console: a device, and the console's
// input or output.
bool is_console(stream s)
{
	std::uint16_t handle = error_handle;
	std::uint16_t console = console_output;
	if (s == stream::input) {
		handle = input_handle;
		console = console_input;
	} else if (s == stream::output) {
		handle = output_handle;
	}
	std::uint16_t info = dos::device_information(handle);
	return (info & is_device) != 0 && (info & console) != 0;
}

}  // namespace

// What a DOS error code means, in the words of the system's own messages.
const char* dos_system::reason(int code)
{
	switch (code) {
	case 0:
		return "Disk full";
	case 1:
		return "Invalid function";
	case 2:
		return "File not found";
	case 3:
		return "Path not found";
	case 4:
		return "Too many open files";
	case 5:
		return "Access denied";
	case 6:
		return "Invalid handle";
	case 0x13:
		return "Write protect error";
	case 0x15:
		return "Drive not ready";
	case 0x19:
		return "Seek error";
	case 0x1d:
		return "Write fault";
	case 0x1e:
		return "Read fault";
	case 0x1f:
		return "General failure";
	default:
		return "DOS error";
	}
}

dos_system::dos_system() : terminals_(is_console) {}

// The video BIOS clears the console; nothing is held before the clearing,
// which comes first.
void dos_system::clear_screen(output_stream<dos_system>& /*out*/)
{
	dos::video_mode mode = dos::current_video_mode();
	std::uint8_t rows = dos::last_row();
	dos::blank_window(rows != 0 ? rows : 24, static_cast<std::uint8_t>(mode.columns - 1));
	dos::put_cursor(mode.page, 0, 0);
}

}  // namespace triunghi
