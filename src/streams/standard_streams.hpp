// The standard streams as every platform's dialogue uses them: the
// listings' output stream, the input buffer the size is read from, and
// standard error, with the one step that reads the size.
#pragma once

#include <cstddef>

#include "handles.hpp"
#include "platform.hpp"
#include "size_rules.hpp"
#include "streams.hpp"

namespace triunghi {

// What every platform's class shares of the platform concept, which it
// gets by deriving from this with itself as Platform.  Platform gives:
// newline, the line end of its output; reason(error), the words for a
// system's error code, or nullptr; and give_back(count), which returns
// bytes read past the number to a regular file, where the system can.
// What it answers itself, such as is_terminal(), it is asked, so that an
// answer known at compile time folds away.
template <typename Platform>
class standard_streams {
public:
	explicit standard_streams(terminal_answers terminals)
		: terminals_(terminals), out_(output_handle, Platform::newline)
	{}

	output_stream& out() { return out_; }

	// Shows what was written, then reads the size.  Typed at the terminal,
	// the rest of the line goes with it; from elsewhere, what was read past
	// the number goes back, where it can.
	size_read read_size()
	{
		// The prompt shows before the wait.
		out_.flush();
		size_reading r = read_size_from(in_);
		if (self().is_terminal(stream::input))
			in_.finish_line();
		else
			Platform::give_back(in_.unread());
		// A failed read before all, then no digit, else the size.
		if (in_.failed())
			return {reading::failed, 0, Platform::reason(in_.error())};
		if (!r.have_number)
			return {reading::no_number, 0, nullptr};
		return {reading::number, r.n, nullptr};
	}

	[[nodiscard]] bool is_terminal(stream s) const { return terminals_[s]; }
	[[nodiscard]] bool echo_ended_line() const { return in_.echo_ended_line(); }

	// One write; a report that cannot be written has nowhere else to go.
	static void write_message(const char* bytes, std::size_t size)
	{
		static_cast<void>(write_to(error_handle, bytes, size));
	}

	bool flush_output() { return out_.flush(); }
	[[nodiscard]] const char* write_failure() const { return Platform::reason(out_.error()); }

protected:
	// A write to standard output made past the stream, as the clearing's,
	// that failed, for the stream to report as its own.
	void output_failed(int error) { out_.fail(error); }

private:
	[[nodiscard]] const Platform& self() const { return static_cast<const Platform&>(*this); }

	terminal_answers terminals_;
	output_stream out_;
	input_buffer in_{input_handle};
};

}  // namespace triunghi
