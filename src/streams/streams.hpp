// The streams of every platform, in place of a C++ library's: an output
// stream with formatted insertion, whose line end is the system's, and an
// input buffer with the sgetc() and snextc() of a std::streambuf, a chunk
// at a time, over a system's handles.  Each keeps the error of its first
// failed transfer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "line_end.hpp"
#include "system.hpp"

namespace triunghi {

// The system a stream moves bytes through: a reference to it, or, for a
// system with no state, none, so that the stream carries nothing for it
// and the calls fold into the stream's own code.
template <typename System, bool Stateless = __is_empty(System)>
class system_link {
public:
	explicit system_link(System& system) : system_(&system) {}
	System& operator*() const { return *system_; }

private:
	System* system_;
};

template <typename System>
class system_link<System, true> {
public:
	explicit system_link(System& /*system*/) {}
	System operator*() const { return {}; }
};

// System meets the handles concept; a system that names its stream in
// its own members cannot be checked before it is whole.
template <typename System>
class output_stream {
public:
	// line_end_bytes is what ends a line on the handle.
	output_stream(System& system, std::uint16_t handle, const char* line_end_bytes)
		: system_(system), handle_(handle), line_end_bytes_(line_end_bytes)
	{}

	// A line feed in the text ends a line as line_end does, without the
	// flush.
	output_stream& operator<<(const char* text)
	{
		for (; *text != '\0'; ++text) {
			if (*text == '\n')
				put_newline();
			else
				put(*text);
		}
		return *this;
	}

	output_stream& operator<<(std::int32_t number)
	{
		// Unsigned, so that the most negative number has a magnitude too.
		auto magnitude = static_cast<std::uint32_t>(number);
		if (number < 0) {
			put('-');
			magnitude = 0U - magnitude;
		}
		char digits[10];  // NOLINT(modernize-avoid-c-arrays)
		int count = 0;
		do {
			digits[count++] = static_cast<char>('0' + (magnitude % 10U));
			magnitude /= 10U;
		} while (magnitude != 0U);
		while (count > 0)
			put(digits[--count]);
		return *this;
	}

	output_stream& operator<<(line_end_t /*unused*/)
	{
		put_newline();
		flush();
		return *this;
	}

	// Bytes as they are, NULs and line feeds too: a terminal's control
	// sequence with its padding.
	void write(const char* bytes, std::size_t count)
	{
		for (std::size_t k = 0; k < count; ++k)
			put(bytes[k]);
	}

	// Writes out what is held; false once any write failed or was cut short.
	bool flush()
	{
		std::uint16_t count = held_;
		held_ = 0;
		if (failed_ || count == 0)
			return !failed_;
		transfer t = (*system_).write_to(handle_, buffer_, count);
		if (t.error != 0 || t.count < count) {
			// Nothing more is written once a write failed, and this tells.
			failed_ = true;
			error_ = t.error;
		}
		return !failed_;
	}

	// The error code of the write that failed, or 0 for one that was cut
	// short: the medium is full.
	[[nodiscard]] int error() const { return error_; }

private:
	void put(char c)
	{
		if (held_ == sizeof buffer_)
			flush();
		buffer_[held_++] = c;
	}

	void put_newline()
	{
		for (const char* c = line_end_bytes_; *c != '\0'; ++c)
			put(*c);
	}

	[[no_unique_address]] system_link<System> system_;
	std::uint16_t handle_;
	const char* line_end_bytes_;
	bool failed_ = false;
	int error_ = 0;
	// A count within the buffer: 16 bits, which DOS's code handles best.
	std::uint16_t held_ = 0;
	char buffer_[chunk_size] = {};  // NOLINT(modernize-avoid-c-arrays)
};

// Reads a handle a whole chunk at a time: from the terminal, what it hands
// over, a whole edited line.
template <typename System>
class input_buffer {
public:
	input_buffer(System& system, std::uint16_t handle) : system_(system), handle_(handle) {}

	int sgetc()
	{
		while (at_ == held_) {
			if (ended_)
				return -1;
			transfer t = (*system_).read_from(handle_, buffer_, sizeof buffer_);
			at_ = 0;
			held_ = 0;
			if (t.error != 0) {
				failed_ = true;
				error_ = t.error;
			}
			if (t.error != 0 || t.count == 0) {
				ended_ = true;
				return -1;
			}
			last_ = buffer_[t.count - 1];
			held_ = static_cast<std::uint16_t>(t.count);
		}
		return static_cast<unsigned char>(buffer_[at_]);
	}

	int snextc()
	{
		if (at_ < held_)
			++at_;
		return sgetc();
	}

	// Whether the last character handed over was a line end, so that the
	// echo of a line typed at the terminal ended it.
	[[nodiscard]] bool echo_ended_line() const { return last_ == '\n'; }

	// Takes the rest of a typed line that was longer than one chunk, so
	// that the line is the reader's whole, as its echo was, and no later
	// reader (the shell) takes it as typed for itself.  A terminal hands
	// over at most one line a read, so a chunk that did not fill the buffer
	// and has no line end was ended by Ctrl-D: nothing is left of it.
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
	[[no_unique_address]] system_link<System> system_;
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
