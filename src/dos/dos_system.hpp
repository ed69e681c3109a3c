// The DOS system: DOS handles 0, 1 and 2 through its own read and write
// calls, the console's device information and the video BIOS.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos.hpp"
#include "platform.hpp"
#include "standard_streams.hpp"
#include "system.hpp"

namespace triunghi {

class dos_system {
public:
	// DOS ends a line with CR LF, and nothing turns \n into it.
	static constexpr const char* line_end_bytes = "\r\n";

	dos_system();

	// DOS moves at most 64 KiB less one a call; the streams' chunks are far
	// smaller.
	static transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
	{
		return transfer_of(dos::write(handle, bytes, static_cast<std::uint16_t>(count)));
	}
	static transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
	{
		return transfer_of(dos::read(handle, bytes, static_cast<std::uint16_t>(count)));
	}

	static const char* reason(int code);
	// What was read past the number is gone, as it always was on DOS.
	static void give_back(std::size_t /*count*/) {}
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	// DOS's own shell sends standard error nowhere but the console.
	[[nodiscard]] static bool error_is_output() { return false; }
	static void clear_screen(output_stream<dos_system>& out);
	[[nodiscard]] static bool takes_slash_help() { return true; }
	// The text beside the program in its zip, named by the build.
	[[nodiscard]] static const char* further_reading() { return TRIUNGHI_ZIP_README; }

private:
	// DOS gives the count moved, or, when it failed, its error code.
	static transfer transfer_of(dos::result r)
	{
		if (r.failed)
			return {0, r.ax};
		return {r.ax, 0};
	}

	terminal_answers terminals_;
};

static_assert(system<dos_system>);

using dos_platform = standard_streams<dos_system>;

static_assert(platform<dos_platform>);

}  // namespace triunghi
