// The console of the Linux and Windows builds: the standard streams, with
// the terminal questions and the clearing of console.hpp.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "console.hpp"
#include "dialogue.hpp"
#include "terminal_input.hpp"
#include "triangle.hpp"

namespace triunghi {

// A listing's line end, on the standard streams.
inline std::ostream& operator<<(std::ostream& out, line_end_t /*unused*/)
{
	return out << std::endl;
}

class std_console {
public:
	std_console();

	static std::ostream& out();
	reading read_size(std::int16_t& n);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return terminal_.echo_ended_line(); }
	static int fail(const char* message, const char* reason, bool new_line);
	bool finish();
	[[nodiscard]] const char* read_failure() const;
	[[nodiscard]] const char* write_failure() const;

private:
	terminal_answers terminals_;
	terminal_input terminal_;
	std::istream in_;
	int read_error_ = 0;
	int write_error_ = 0;
};

}  // namespace triunghi
