// The Windows system: the C runtime's descriptors 0, 1 and 2, in its text
// mode, which turns a line feed written into CR LF and a CR LF read into a
// line feed, and ends the input at Ctrl-Z; the console's own line input
// when standard input is the console; console modes for the terminal
// questions, and the console's own clearing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"
#include "standard_streams.hpp"
#include "system.hpp"

namespace triunghi {

class windows_system {
public:
	// The C runtime turns a line feed into Windows' own CR LF.
	static constexpr const char* line_end_bytes = "\n";

	windows_system();

	static transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count);
	[[nodiscard]] transfer read_from(std::uint16_t handle, char* bytes, std::size_t count) const;

	static const char* reason(int error);
	// Text mode hands over fewer bytes than it read, so the position cannot
	// be moved back by what was not taken: the rest of the chunk is gone,
	// as from a pipe.
	static void give_back(std::size_t /*count*/) {}
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool error_is_output() const { return error_is_output_; }
	static void clear_screen(output_stream<windows_system>& out);
	[[nodiscard]] static bool takes_slash_help() { return true; }
	// The text beside the executable in its zip, named by the build.
	[[nodiscard]] static const char* further_reading() { return TRIUNGHI_ZIP_README; }

private:
	terminal_answers terminals_;
	bool error_is_output_;
};

static_assert(system<windows_system>);

// Started in a console of its own (a double-click, a shortcut, the Run box),
// whose window closes as the program ends, and with both standard input and
// output on it: says so and waits for Enter, or Ctrl+Z then Enter.  In a
// console that another program shares (cmd, PowerShell, Windows Terminal),
// or with either stream redirected, it returns at once.
void hold_own_window();

using windows_platform = standard_streams<windows_system>;

static_assert(platform<windows_platform>);

}  // namespace triunghi
