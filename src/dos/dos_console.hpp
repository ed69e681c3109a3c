// The console the dialogue runs over on DOS: DOS handles 0, 1 and 2 through
// the streams of streams.hpp.
#pragma once

#include <cstdint>

#include "console.hpp"
#include "dialogue.hpp"
#include "streams.hpp"

namespace triunghi::dos {

class console {
public:
	console();

	output_stream& out() { return out_; }
	reading read_size(std::int16_t& n);
	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return in_.ended_line(); }
	static int fail(const char* message, const char* reason, bool new_line);
	bool finish() { return out_.flush(); }
	[[nodiscard]] const char* read_failure() const;
	[[nodiscard]] const char* write_failure() const;

private:
	terminal_answers terminals_;
	input_buffer in_;
	output_stream out_;
};

}  // namespace triunghi::dos
