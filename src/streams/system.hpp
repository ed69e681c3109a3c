// What the streams ask of the system they run on, as one type that each
// platform's folder gives and checks against the concepts below: moving
// bytes through the numbered handles 0, 1 and 2 that every platform's
// standard streams have, and the few answers that differ from system to
// system.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"

namespace triunghi {

inline constexpr std::uint16_t input_handle = 0;
inline constexpr std::uint16_t output_handle = 1;
inline constexpr std::uint16_t error_handle = 2;

// The most the streams move at a time: the size of each of their buffers,
// which a system's read_from fills and its write_to empties.
inline constexpr std::size_t chunk_size = 256;

// How a transfer went: the count of bytes moved, and the system's error
// code when it failed, else 0.
struct transfer {
	std::size_t count;
	int error;
};

// write_to(handle, bytes, count): writes count bytes, all of them unless
// the transfer fails; a count moved short of it with no error means the
// medium is full.  read_from(handle, bytes, count): reads at most count
// bytes; 0 at the end of the input.  From the terminal, what it hands
// over: one edited line, echoed as it was typed, or what an end of input
// typed in a line handed over.
// clang-format off
template <typename S>
concept handles = requires(S& s, std::uint16_t handle, const char* bytes, char* room,
                           std::size_t count) {
	{ s.write_to(handle, bytes, count) } -> detail::same_as<transfer>;
	{ s.read_from(handle, room, count) } -> detail::same_as<transfer>;
};
// clang-format on

template <typename System>
class output_stream;

// A system: its handles, and
// line_end_bytes: what ends a line on its output, a line feed where the
// system ends lines so or turns one into its own line end, else CR LF;
// reason(error): the words for one of its error codes, or nullptr;
// give_back(count): returns bytes read past the number to standard input
// when it is a regular file, where the system can, so that the next
// reader starts with them;
// is_terminal(s): whether a standard stream is the terminal, which the
// system asks once, as it is made, before anything is written, so that no
// later question can disturb what a failed write left behind;
// error_is_output(): whether standard error is the very pipe or file that
// standard output is, as after 2>&1;
// clear_screen(out): clears the terminal that standard output is, through
// out where the clearing is bytes, so that a failure to write them is the
// stream's own;
// takes_slash_help(): whether a sole /? asks for the help, as it does of
// the system's commands; further_reading(): where the help sends the reader
// for more.
// clang-format off
template <typename S>
concept system = handles<S> &&
	requires(S& s, const S& cs, std::size_t count, int error, stream which,
	         output_stream<S>& out) {
	{ S::line_end_bytes } -> detail::same_as<const char* const&>;
	{ cs.reason(error) } -> detail::same_as<const char*>;
	s.give_back(count);
	{ cs.is_terminal(which) } -> detail::same_as<bool>;
	{ cs.error_is_output() } -> detail::same_as<bool>;
	s.clear_screen(out);
	{ cs.takes_slash_help() } -> detail::same_as<bool>;
	{ cs.further_reading() } -> detail::same_as<const char*>;
};
// clang-format on

}  // namespace triunghi
