// The platform of the browser build: the page's terminal, an xterm.js, on
// all three standard streams, through the standard streams.  The page's
// script keeps the terminal's line discipline: its echo, Backspace, Enter,
// Ctrl-D and Ctrl-C.
#pragma once

#include <cstdint>

#include "platform.hpp"
#include "standard_streams.hpp"

namespace triunghi {

class web_platform : public standard_streams<web_platform> {
public:
	// xterm.js, like a terminal's own line discipline, wants CR LF.
	static constexpr const char* newline = "\r\n";

	web_platform() : standard_streams(terminal_answers([](stream) { return true; })) {}

	// The page's terminal refuses nothing, gives no reason, and keeps what
	// was typed.
	static const char* reason(int /*error*/) { return nullptr; }
	static void give_back(std::size_t /*count*/) {}

	// Reads the size, and keeps it for the picture.
	size_read read_size();
	[[nodiscard]] static bool is_terminal(stream /*unused*/) { return true; }
	[[nodiscard]] static bool error_is_output() { return false; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help() { return false; }
	[[nodiscard]] static const char* documentation() { return "README.md"; }

	// The size read, or 0 when none was.
	[[nodiscard]] std::int16_t size_read_last() const { return size_read_; }

private:
	std::int16_t size_read_ = 0;
};

static_assert(platform<web_platform>);

}  // namespace triunghi
