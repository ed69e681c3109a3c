// The standard streams as every platform's dialogue uses them, over one
// system: the listings' output stream, the input buffer the size is read
// from, and standard error, with the one step that reads the size.  A
// platform is standard_streams over its system.
#pragma once

#include <cstddef>

#include "platform.hpp"
#include "size_rules.hpp"
#include "streams.hpp"
#include "system.hpp"

namespace triunghi {

template <system System>
class standard_streams {
public:
	// Constant, whatever clang-tidy makes of a template's static member.
	// NOLINTNEXTLINE(bugprone-dynamic-static-initializers)
	static constexpr const char* line_end_bytes = System::line_end_bytes;

	output_stream<System>& out() { return out_; }

	// Shows what was written, then reads the size.  Typed at the terminal,
	// the rest of the line goes with it; from elsewhere, what was read past
	// the number goes back, where it can.
	read_result read_size()
	{
		// The prompt shows before the wait.
		out_.flush();
		parsed_size r = parse_size(in_);
		if (is_terminal(stream::input))
			in_.finish_line();
		else
			system_.give_back(in_.unread());
		// A failed read before all, then no digit, else the size.
		if (in_.failed())
			return {read_outcome::failed, 0, system_.reason(in_.error())};
		if (!r.have_number)
			return {read_outcome::no_number, 0, nullptr};
		return {read_outcome::number, r.n, nullptr};
	}

	[[nodiscard]] bool is_terminal(stream s) const { return system_.is_terminal(s); }
	[[nodiscard]] bool echo_ended_line() const { return in_.echo_ended_line(); }
	[[nodiscard]] bool error_is_output() const { return system_.error_is_output(); }

	// Only the terminal is cleared: a file or a pipe keeps no trace of it.
	void clear_screen()
	{
		if (is_terminal(stream::output))
			system_.clear_screen(out_);
	}

	[[nodiscard]] bool takes_slash_help() const { return system_.takes_slash_help(); }
	[[nodiscard]] const char* further_reading() const { return system_.further_reading(); }

	// One write; a report that cannot be written has nowhere else to go.
	void write_message(const char* bytes, std::size_t size)
	{
		static_cast<void>(system_.write_to(error_handle, bytes, size));
	}

	bool flush_output() { return out_.flush(); }
	[[nodiscard]] const char* write_failure() const { return system_.reason(out_.error()); }

private:
	System system_;
	output_stream<System> out_{system_, output_handle, line_end_bytes};
	input_buffer<System> in_{system_, input_handle};
};

}  // namespace triunghi
