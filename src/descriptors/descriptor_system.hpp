// The half of a POSIX-like system that moves bytes: the standard streams'
// file descriptors through read(2), write(2) and lseek(2), isatty(3) for
// the terminal questions, and fstat(2) for whether standard error is
// standard output's very file.  A system derives from it and adds what is
// its own: the clearing, the commands and the documentation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"
#include "system.hpp"

namespace triunghi {

class descriptor_system {
public:
	static constexpr const char* line_end_bytes = "\n";

	descriptor_system();

	static transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count);
	static transfer read_from(std::uint16_t handle, char* bytes, std::size_t count);

	static const char* reason(int error);
	static void give_back(std::size_t count);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool error_is_output() const { return error_is_output_; }

private:
	terminal_answers terminals_;
	bool error_is_output_;
};

static_assert(handles<descriptor_system>);

}  // namespace triunghi
