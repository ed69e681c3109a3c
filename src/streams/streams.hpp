// The streams of every platform, in place of a C++ library's: an output
// stream with formatted insertion, whose line end is the platform's, and
// an input buffer with the sgetc() and snextc() of a std::streambuf, a
// chunk at a time, over the handles of handles.hpp.  Each keeps the error
// of its first failed transfer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "handles.hpp"
#include "line_end.hpp"

namespace triunghi {

class output_stream {
public:
	// newline is what ends a line on the handle: a line feed where the
	// system ends lines so, or turns one into its own line end, else CR LF.
	output_stream(std::uint16_t handle, const char* newline) : handle_(handle), newline_(newline) {}

	// A line feed in the text ends a line as line_end does, without the
	// flush.
	output_stream& operator<<(const char* text);
	output_stream& operator<<(std::int32_t number);
	output_stream& operator<<(line_end_t /*unused*/);

	// Writes out what is held; false once any write failed or was cut short.
	bool flush();

	// Takes a write made past the stream, which failed with error, for one
	// of its own: nothing more is written, and flush() tells.
	void fail(int error);

	// The error code of the write that failed, or 0 for one that was cut
	// short: the medium is full.
	[[nodiscard]] int error() const { return error_; }

private:
	void put(char c);
	void put_newline();

	std::uint16_t handle_;
	const char* newline_;
	bool failed_ = false;
	int error_ = 0;
	// A count within the buffer: 16 bits, which DOS's code handles best.
	std::uint16_t held_ = 0;
	char buffer_[256] = {};  // NOLINT(modernize-avoid-c-arrays)
};

// Reads a handle a whole chunk at a time: from the terminal, what it hands
// over, a whole edited line.
class input_buffer {
public:
	explicit input_buffer(std::uint16_t handle) : handle_(handle) {}

	int sgetc();
	int snextc();

	// Whether the last character handed over was a line end, so that the
	// echo of a line typed at the terminal ended it.
	[[nodiscard]] bool echo_ended_line() const { return last_ == '\n'; }

	// Takes the rest of a typed line that was longer than one chunk, so
	// that the line is the reader's whole, as its echo was, and no later
	// reader (the shell) takes it as typed for itself.  A terminal hands
	// over at most one line a read, so a chunk that did not fill the buffer
	// and has no line end was ended by Ctrl-D: nothing is left of it.
	// Inline, so that a platform that needs none carries none of it.
	void finish_line()
	{
		while (!ended_ && last_ != '\n' && held_ == sizeof buffer_) {
			at_ = held_;
			sgetc();
		}
		at_ = held_;
	}

	// How many bytes were read from the handle and not taken: a regular
	// file's system gives them back, for the next reader.
	[[nodiscard]] std::size_t unread() const { return held_ - at_; }

	// Whether a read failed, and its error code.
	[[nodiscard]] bool failed() const { return failed_; }
	[[nodiscard]] int error() const { return error_; }

private:
	std::uint16_t handle_;
	bool ended_ = false;
	bool failed_ = false;
	int error_ = 0;
	char last_ = '\0';
	// Counts within the buffer: 16 bits, which DOS's code handles best.
	std::uint16_t at_ = 0;
	std::uint16_t held_ = 0;
	char buffer_[chunk_size] = {};  // NOLINT(modernize-avoid-c-arrays)
};

}  // namespace triunghi
