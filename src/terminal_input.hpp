// Standard input when it is the terminal, read as the terminal hands it
// over.  What was handed over last tells where the terminal's echo left the
// cursor, which the characters the reader took cannot: it stops before the
// first one that is no digit.
#pragma once

#include <array>
#include <streambuf>

namespace triunghi {

class terminal_input : public std::streambuf {
public:
	// Whether the echo of all that was handed over ended a line, so that the
	// cursor stands at the start of one.  Nothing handed over leaves it
	// right after the prompt.
	[[nodiscard]] bool echo_ended_line() const { return last_ == '\n'; }

	// The errno of a read that failed, or 0.
	[[nodiscard]] int error() const { return error_; }

protected:
	int_type underflow() override;

private:
	std::array<char, 256> buffer_{};
	char last_ = '\0';
	bool ended_ = false;
	int error_ = 0;
};

}  // namespace triunghi
