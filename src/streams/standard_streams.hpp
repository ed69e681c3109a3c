// The standard streams as every platform's dialogue uses them: the
// listings' output stream, the input buffer the size is read from, and
// standard error, with the one step that reads the size.
#pragma once

#include <cstddef>

#include "handles.hpp"
#include "platform.hpp"
#include "streams.hpp"

namespace triunghi {

// What every platform's class shares of the platform concept, which it
// gets by deriving from this: the streams, the terminal answers, and
// reading the size.
class standard_streams {
public:
	// newline ends the output's lines; reason names a system's error code,
	// or gives nullptr; terminals tells which standard streams are the
	// terminal.
	standard_streams(const char* newline, const char* (*reason)(int error),
	                 terminal_answers terminals)
		: terminals_(terminals), out_(output_handle, newline), reason_(reason)
	{}

	output_stream& out() { return out_; }

	// Shows what was written, then reads the size.  Typed at the terminal,
	// the rest of the line goes with it; from elsewhere, what was read past
	// the number is given back, where the system can.
	size_read read_size();

	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return in_.echo_ended_line(); }

	// One write; a report that cannot be written has nowhere else to go.
	static void write_message(const char* bytes, std::size_t size)
	{
		static_cast<void>(write_to(error_handle, bytes, size));
	}

	bool flush_output() { return out_.flush(); }
	[[nodiscard]] const char* write_failure() const { return reason_(out_.error()); }

protected:
	// A write to standard output made past the stream, as the clearing's,
	// that failed, for the stream to report as its own.
	void output_failed(int error) { out_.fail(error); }

private:
	terminal_answers terminals_;
	output_stream out_;
	input_buffer in_{input_handle};
	const char* (*reason_)(int error);
};

}  // namespace triunghi
