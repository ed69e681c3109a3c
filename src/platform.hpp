// What the dialogue asks of a platform, and the words they share: the
// standard streams by name and the outcomes of reading the size.  Every
// platform is the standard streams over its system (streams/), which a
// folder of its own gives.
#pragma once

#include <cstddef>
#include <cstdint>

#include "line_end.hpp"

namespace triunghi {

enum class stream : std::uint8_t { input, output, error };

// Small, so that with the size and the reason it fits in two registers.
enum class read_outcome : std::uint8_t { number, no_number, failed };

// How the read of the size went: its outcome, the size when it is a
// number, and the system's reason when the read failed, if it gives one.
struct read_result {
	read_outcome outcome;
	std::int16_t n;
	const char* reason;
};

// The answers to "is this standard stream the terminal?" for the three
// streams, asked once, before anything is written, so that no later
// question can disturb what a failed write left behind.
class terminal_answers {
public:
	template <typename Ask>
	explicit terminal_answers(Ask ask)
		: answers_{ask(stream::input), ask(stream::output), ask(stream::error)}
	{}

	bool operator[](stream s) const { return answers_[static_cast<int>(s)]; }

private:
	bool answers_[3];  // NOLINT(modernize-avoid-c-arrays): no std::array when freestanding
};

namespace detail {

// std::same_as, which a freestanding build has no library to take from.
template <typename T, typename U>
inline constexpr bool same_type = false;
template <typename T>
inline constexpr bool same_type<T, T> = true;

template <typename T, typename U>
concept same_as = same_type<T, U>;

}  // namespace detail

// out(): the stream of the listings, taking text, the triangle's numbers and
// line_end.  read_size(): shows what was written, reads the size and says
// how it went.  is_terminal(s): whether a standard stream is the terminal.
// echo_ended_line(): whether the terminal's echo of what was typed ended a
// line.  error_is_output(): whether standard error, off the terminal, is
// the very pipe or file that standard output is.  clear_screen(): clears
// the terminal that standard output is, and nothing else.
// takes_slash_help(): whether a sole /? asks for the help.
// further_reading(): where the help sends the reader for more.
// write_message(bytes, size): writes a line to standard error in one write;
// line_end_bytes ends it.  flush_output(): writes what is held and tells whether
// every write went through.  write_failure(): the reason of a failed
// write, or nullptr.
// clang-format 14 takes each compound requirement apart over three lines.
// clang-format off
template <typename P>
concept platform = requires(P& p, const P& cp, const char* bytes, std::size_t size) {
	p.out() << "text" << std::int16_t{} << std::int32_t{} << line_end;
	{ p.read_size() } -> detail::same_as<read_result>;
	{ cp.is_terminal(stream::input) } -> detail::same_as<bool>;
	{ cp.echo_ended_line() } -> detail::same_as<bool>;
	{ cp.error_is_output() } -> detail::same_as<bool>;
	p.clear_screen();
	{ cp.takes_slash_help() } -> detail::same_as<bool>;
	{ cp.further_reading() } -> detail::same_as<const char*>;
	p.write_message(bytes, size);
	{ p.flush_output() } -> detail::same_as<bool>;
	{ cp.write_failure() } -> detail::same_as<const char*>;
	{ P::line_end_bytes } -> detail::same_as<const char* const&>;
};
// clang-format on

}  // namespace triunghi
