// The console of the Linux and Windows builds: the standard streams, with
// the terminal questions and the clearing of console.hpp.
#pragma once

#include <cstdint>
#include <iosfwd>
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
	static void clear_screen();
	reading read_size(std::int16_t& n);
	[[nodiscard]] bool is_terminal(stream s) const;
	[[nodiscard]] bool echo_ended_line() const { return terminal_.echo_ended_line(); }
	static int fail(const char* message, const char* reason, bool new_line);
	bool finish();
	[[nodiscard]] const char* read_failure() const;
	[[nodiscard]] const char* write_failure() const;
	[[nodiscard]] static bool takes_slash_help();

private:
	// Asked once, before any write: a failed write leaves its reason in
	// errno, which a later question would overwrite.
	bool typed_;
	bool output_;
	bool error_;
	terminal_input terminal_;
	std::istream in_;
	int read_error_ = 0;
	int write_error_ = 0;
};

}  // namespace triunghi
