// The POSIX system: the standard streams' file descriptors through read(2)
// and write(2), isatty(3) for the terminal, and the terminal's own clearing
// from its terminfo description.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"
#include "standard_streams.hpp"
#include "system.hpp"

namespace triunghi {

class posix_system {
public:
	static constexpr const char* line_end_bytes = "\n";

	posix_system();

	static transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count);
	static transfer read_from(std::uint16_t handle, char* bytes, std::size_t count);

	static const char* reason(int error);
	static void give_back(std::size_t count);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool error_is_output() const { return error_is_output_; }
	static void clear_screen(output_stream<posix_system>& out);
	[[nodiscard]] static bool takes_slash_help() { return false; }
	[[nodiscard]] static const char* further_reading() { return "man triunghi"; }

private:
	terminal_answers terminals_;
	bool error_is_output_;
};

static_assert(system<posix_system>);

using posix_platform = standard_streams<posix_system>;

static_assert(platform<posix_platform>);

}  // namespace triunghi
