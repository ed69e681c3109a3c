// The browser's system: the page's terminal, an xterm.js, on all three
// standard streams, through two functions the page's script gives the
// module.  The page's script keeps the terminal's line discipline: its
// echo, Backspace, Enter, Ctrl-D and Ctrl-C.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"
#include "standard_streams.hpp"
#include "system.hpp"

// The page's terminal, through two functions the page's script gives the
// module.  A read waits for the typing; the build lets the module unwind
// its stack there and wind it again once the page hands a line over
// (binaryen's Asyncify), so that the dialogue reads as it does everywhere
// else.
extern "C" {

// Takes count bytes for the terminal; gives how many it took.
__attribute__((import_module("env"), import_name("write_to"))) std::uint32_t
page_write(std::uint32_t handle, const char* bytes, std::uint32_t count);

// Gives at most count bytes of what was typed: a line with its line end,
// what Ctrl-D handed over, or nothing at the end of the input.
__attribute__((import_module("env"), import_name("read_from"))) std::uint32_t
page_read(std::uint32_t handle, char* bytes, std::uint32_t count);
}

namespace triunghi {

class web_system {
public:
	// xterm.js, like a terminal's own line discipline, wants CR LF.
	static constexpr const char* line_end_bytes = "\r\n";

	static transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
	{
		return {page_write(handle, bytes, count), 0};
	}
	static transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
	{
		return {page_read(handle, bytes, count), 0};
	}

	// The page's terminal refuses nothing, gives no reason, and keeps what
	// was typed.
	static const char* reason(int /*error*/) { return nullptr; }
	static void give_back(std::size_t /*count*/) {}
	[[nodiscard]] static bool is_terminal(stream /*unused*/) { return true; }
	[[nodiscard]] static bool error_is_output() { return false; }
	// What xterm's own description gives for clear, as the POSIX build
	// writes it at an xterm.
	static void clear_screen(output_stream<web_system>& out) { out << "\x1b[H\x1b[2J"; }
	[[nodiscard]] static bool takes_slash_help() { return false; }
	// The page starts the program with no arguments: the help, and so where
	// it sends the reader, is never shown there.
	[[nodiscard]] static const char* further_reading() { return ""; }
};

static_assert(system<web_system>);

// The platform keeps the size read, for the picture.
class web_platform : public standard_streams<web_system> {
public:
	read_result read_size()
	{
		read_result r = standard_streams::read_size();
		last_size_ = r.outcome == read_outcome::number ? r.n : std::int16_t{0};
		return r;
	}

	// The size read, or 0 when none was.
	[[nodiscard]] std::int16_t last_size() const { return last_size_; }

private:
	std::int16_t last_size_ = 0;
};

static_assert(platform<web_platform>);

}  // namespace triunghi
