// Standard input when it is the terminal, read as the terminal hands it
// over, with the sgetc() and snextc() of a std::streambuf.  What was handed
// over last tells where the terminal's echo left the cursor, which the
// characters the reader took cannot: it stops before the first one that is
// no digit.
#pragma once

#include <array>
#include <cstddef>

namespace triunghi {

class terminal_input {
public:
	int sgetc();
	int snextc();

	// Whether the echo of all that was handed over ended a line, so that the
	// cursor stands at the start of one.  Nothing handed over leaves it
	// right after the prompt.
	[[nodiscard]] bool echo_ended_line() const { return last_ == '\n'; }

	[[nodiscard]] bool failed() const { return failed_; }
	// The errno of the read that failed, or 0.
	[[nodiscard]] int error() const { return error_; }

private:
	std::array<char, 256> buffer_{};
	std::size_t at_ = 0;
	std::size_t held_ = 0;
	char last_ = '\0';
	bool ended_ = false;
	bool failed_ = false;
	int error_ = 0;
};

}  // namespace triunghi
