// The freestanding builds' own streams, in place of a C++ library: an
// output stream with formatted insertion, in text mode (every line end is
// CR LF), and an input buffer with the sgetc() and snextc() of a
// std::streambuf, over the handles of handles.hpp.  Each keeps the error of
// its first failed transfer.
#pragma once

#include <cstdint>

#include "triangle.hpp"

namespace triunghi {

class output_stream {
public:
	explicit output_stream(std::uint16_t handle) : handle_(handle) {}

	output_stream& operator<<(const char* text);
	output_stream& operator<<(std::int32_t number);
	output_stream& operator<<(line_end_t /*unused*/);

	// Writes out what is held; false once any write failed or was cut short.
	bool flush();

	// The error code of the write that failed, or 0 for one that was cut
	// short: the medium is full.
	[[nodiscard]] std::uint16_t error() const { return error_; }

private:
	void put(char c);

	std::uint16_t handle_;
	bool failed_ = false;
	std::uint16_t error_ = 0;
	std::uint16_t held_ = 0;
	char buffer_[256] = {};  // NOLINT(modernize-avoid-c-arrays)
};

// Reads a handle a whole chunk at a time: from the terminal a whole edited
// line.
class input_buffer {
public:
	explicit input_buffer(std::uint16_t handle) : handle_(handle) {}

	int sgetc();
	int snextc();

	// Whether the last character handed over was a line end, so that the
	// echo of a line typed at the terminal ended it.
	[[nodiscard]] bool ended_line() const { return last_ == '\n'; }

	// Takes the rest of a typed line that was longer than one chunk, so
	// that the line is the reader's whole, as its echo was.  A terminal
	// hands over at most one line a read, so a chunk that did not fill the
	// buffer and has no line end was ended by Ctrl-D: nothing is left of it.
	// Inline, so that a platform that needs none carries none of it.
	void finish_line()
	{
		while (!ended_ && last_ != '\n' && held_ == sizeof buffer_) {
			at_ = held_;
			sgetc();
		}
	}

	// Whether a read failed, and its error code.
	[[nodiscard]] bool failed() const { return failed_; }
	[[nodiscard]] std::uint16_t error() const { return error_; }

private:
	std::uint16_t handle_;
	bool ended_ = false;
	bool failed_ = false;
	std::uint16_t error_ = 0;
	char last_ = '\0';
	std::uint16_t at_ = 0;
	std::uint16_t held_ = 0;
	char buffer_[256] = {};  // NOLINT(modernize-avoid-c-arrays)
};

}  // namespace triunghi
