// Standard input when it is the terminal, read as the terminal hands it
// over, with the sgetc() and snextc() of a std::streambuf.  What was handed
// over last tells where the terminal's echo left the cursor, which the
// characters the reader took cannot: it stops before the first one that is
// no digit.
#pragma once

#include <cstddef>

namespace triunghi {

class terminal_input {
public:
	int sgetc();
	int snextc();

	// Drops what is left of the typed line, up to its line end or the end of
	// the input, so that no later reader (the shell) takes it as typed for
	// itself.
	void drop_rest_of_line();

	// Whether the echo of all that was handed over ended a line, so that the
	// cursor stands at the start of one.  Nothing handed over leaves it
	// right after the prompt.
	[[nodiscard]] bool echo_ended_line() const { return last_ == '\n'; }

	[[nodiscard]] bool failed() const { return failed_; }
	// The errno of the read that failed, or 0.
	[[nodiscard]] int error() const { return error_; }

private:
	void read_chunk();

	const char* chunk_ = nullptr;
	std::size_t at_ = 0;
	std::size_t held_ = 0;
	char last_ = '\0';
	bool ended_ = false;
	bool failed_ = false;
	int error_ = 0;
};

}  // namespace triunghi
