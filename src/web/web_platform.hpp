// The platform of the browser build: the page's terminal, an xterm.js of
// 80 by 25, on all three standard streams, through the freestanding
// streams.  The page's script keeps the terminal's line discipline: its
// echo, Backspace, Enter and Ctrl-D.
#pragma once

#include <cstddef>
#include <cstdint>

#include "handles.hpp"
#include "platform.hpp"
#include "streams.hpp"

namespace triunghi {

class web_platform {
public:
	// xterm.js, like a terminal's own line discipline, wants CR LF.
	static constexpr const char* newline = "\r\n";

	output_stream& out() { return out_; }
	reading read_size(std::int16_t& n);
	[[nodiscard]] static bool is_terminal(stream /*unused*/) { return true; }
	[[nodiscard]] bool echo_ended_line() const { return in_.ended_line(); }
	[[nodiscard]] static bool error_is_output() { return false; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help() { return false; }
	[[nodiscard]] static const char* documentation() { return "README.md"; }
	static void write_error(const char* bytes, std::size_t size);
	bool flush_output() { return out_.flush(); }
	// The page's terminal refuses nothing.
	[[nodiscard]] static const char* read_failure() { return nullptr; }
	[[nodiscard]] static const char* write_failure() { return nullptr; }

	// The size read, or 0 when none was.
	[[nodiscard]] std::int16_t size_read() const { return size_read_; }

private:
	input_buffer in_{input_handle};
	output_stream out_{output_handle};
	std::int16_t size_read_ = 0;
};

static_assert(platform<web_platform>);

}  // namespace triunghi
