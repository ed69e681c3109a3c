// The platform of the DOS build: DOS handles 0, 1 and 2 through the
// freestanding streams, the console's device information and the video
// BIOS.
#pragma once

#include <cstddef>
#include <cstdint>

#include "handles.hpp"
#include "platform.hpp"
#include "streams.hpp"

namespace triunghi {

class dos_platform {
public:
	// DOS ends a line with CR LF, and nothing turns \n into it.
	static constexpr const char* newline = "\r\n";

	dos_platform();

	output_stream& out() { return out_; }
	reading read_size(std::int16_t& n);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return in_.ended_line(); }
	// DOS's own shell sends standard error nowhere but the console.
	[[nodiscard]] static bool error_is_output() { return false; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help() { return true; }
	// The text beside the program in its zip, named by the build.
	[[nodiscard]] static const char* documentation() { return TRIUNGHI_README; }
	static void write_error(const char* bytes, std::size_t size);
	bool flush_output() { return out_.flush(); }
	[[nodiscard]] const char* read_failure() const;
	[[nodiscard]] const char* write_failure() const;

private:
	terminal_answers terminals_;
	input_buffer in_{input_handle};
	output_stream out_{output_handle};
};

static_assert(platform<dos_platform>);

}  // namespace triunghi
