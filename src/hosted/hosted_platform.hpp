// The platform of the Linux and Windows builds: C's standard streams, with
// the terminal's own input and clearing from os.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "ostream_line_end.hpp"
#include "platform.hpp"
#include "stdio_streams.hpp"
#include "terminal_input.hpp"

namespace triunghi {

class hosted_platform {
public:
	// C's stdout turns it into the system's own line end.
	static constexpr const char* newline = "\n";

	hosted_platform();

	std::ostream& out() { return out_; }
	reading read_size(std::int16_t& n);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return terminal_.echo_ended_line(); }
	[[nodiscard]] bool error_is_output() const { return error_is_output_; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help();
	[[nodiscard]] static const char* documentation();
	static void write_error(const char* bytes, std::size_t size);
	bool flush_output();
	[[nodiscard]] const char* read_failure() const;
	[[nodiscard]] const char* write_failure() const;

private:
	terminal_answers terminals_;
	bool error_is_output_;
	stdout_buffer output_;
	std::ostream out_;
	terminal_input terminal_;
	stdin_input stdin_;
};

static_assert(platform<hosted_platform>);

}  // namespace triunghi
