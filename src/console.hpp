// The console itself, apart from the standard streams: one source file per
// platform stands behind this interface.
#pragma once

#include <cstddef>

namespace triunghi {

enum class stream { input, output, error };

// Whether the standard stream is a terminal (a console on Windows).
bool is_terminal(stream s);

// The answers of is_terminal for the three streams, asked once, before
// anything is written: a failed write leaves its reason in errno, which a
// later question would overwrite.
class terminal_answers {
public:
	terminal_answers()
		: answers_{is_terminal(stream::input), is_terminal(stream::output),
	               is_terminal(stream::error)}
	{}

	bool operator[](stream s) const { return answers_[static_cast<int>(s)]; }

private:
	bool answers_[3];  // NOLINT(modernize-avoid-c-arrays): no std::array on DOS
};

// Clears the screen and puts the cursor at its top-left corner, when
// standard output is a terminal that can do it; otherwise does nothing.
// Never adds anything to redirected output.
void clear_screen();

// Reads standard input, which is the terminal, as the terminal hands it
// over: a line with its line end, or what was typed before an end of input.
// Takes at most size bytes; returns how many, 0 at the end of the input, or
// -1 with errno set.
long read_terminal(char* buffer, std::size_t size);

// Whether a sole /? asks for the help, as it does of the commands of DOS
// and Windows.
bool takes_slash_help();

}  // namespace triunghi
