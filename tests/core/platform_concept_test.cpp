// The edges of the concepts a platform and a system meet: one that lacks
// any one of its members, or gives one of them the wrong type, does not
// meet its concept.  All is checked as the test is compiled, and each
// static_assert names the member it tries: a concept that let one of these
// through stops the build there.
#include "platform.hpp"
#include "streams.hpp"
#include "system.hpp"

#include <cstddef>
#include <cstdint>

namespace {

using triunghi::line_end_t;
using triunghi::read_result;
using triunghi::stream;

// What out() gives: a stream of the listings, or one that takes no line end.
// clang-format 14 puts a requires clause on its function's line and 19 on
// a line of its own: here and in the samples below, a member keeps to its
// line, in neither's way.
// clang-format off
template <bool TakesLineEnd>
struct sample_stream {
	sample_stream& operator<<(const char* /*text*/) { return *this; }
	sample_stream& operator<<(std::int16_t /*n*/) { return *this; }
	sample_stream& operator<<(std::int32_t /*n*/) { return *this; }
	sample_stream& operator<<(line_end_t /*end*/) requires TakesLineEnd { return *this; }
};
// clang-format on
using listing_stream = sample_stream<true>;
using endless_stream = sample_stream<false>;

// The members, one bit each, in the concept's order.
namespace platform_member {
enum : std::uint16_t {
	out = 1U << 0U,
	read_size = 1U << 1U,
	is_terminal = 1U << 2U,
	echo_ended_line = 1U << 3U,
	error_is_output = 1U << 4U,
	clear_screen = 1U << 5U,
	takes_slash_help = 1U << 6U,
	further_reading = 1U << 7U,
	write_message = 1U << 8U,
	flush_output = 1U << 9U,
	write_failure = 1U << 10U,
	line_end_bytes = 1U << 11U,
	every = (1U << 12U) - 1,
};
}  // namespace platform_member

// line_end_bytes, as a platform gives it, or missing, or of another type.
template <bool Missing, bool Wrong>
struct line_end_of {
	static constexpr const char* line_end_bytes = "\n";
};
template <bool Wrong>
struct line_end_of<true, Wrong> {};
template <>
struct line_end_of<false, true> {
	static constexpr int line_end_bytes = 0;
};

// A platform with every member, but those of Missing, which it lacks, and
// those of Wrong, whose type is another.
// clang-format off
template <unsigned Missing, unsigned Wrong = 0>
struct sample : line_end_of<(Missing & platform_member::line_end_bytes) != 0,
                            (Wrong & platform_member::line_end_bytes) != 0> {
	static constexpr bool has(unsigned m) { return (Missing & m) == 0 && (Wrong & m) == 0; }
	static constexpr bool bad(unsigned m) { return (Wrong & m) != 0; }

	listing_stream& out() requires(has(platform_member::out)) { return stream_; }
	endless_stream& out() requires(bad(platform_member::out)) { return endless_; }
	read_result read_size() requires(has(platform_member::read_size)) { return {}; }
	int read_size() requires(bad(platform_member::read_size)) { return 0; }
	[[nodiscard]] bool is_terminal(stream /*s*/) const requires(has(platform_member::is_terminal)) { return false; }
	[[nodiscard]] int is_terminal(stream /*s*/) const requires(bad(platform_member::is_terminal)) { return 0; }
	[[nodiscard]] bool echo_ended_line() const requires(has(platform_member::echo_ended_line)) { return false; }
	[[nodiscard]] int echo_ended_line() const requires(bad(platform_member::echo_ended_line)) { return 0; }
	[[nodiscard]] bool error_is_output() const requires(has(platform_member::error_is_output)) { return false; }
	[[nodiscard]] int error_is_output() const requires(bad(platform_member::error_is_output)) { return 0; }
	void clear_screen() requires(has(platform_member::clear_screen)) {}
	void clear_screen(int /*lines*/) requires(bad(platform_member::clear_screen)) {}
	[[nodiscard]] bool takes_slash_help() const requires(has(platform_member::takes_slash_help)) { return false; }
	[[nodiscard]] int takes_slash_help() const requires(bad(platform_member::takes_slash_help)) { return 0; }
	[[nodiscard]] const char* further_reading() const requires(has(platform_member::further_reading)) { return ""; }
	[[nodiscard]] int further_reading() const requires(bad(platform_member::further_reading)) { return 0; }
	void write_message(const char* /*bytes*/, std::size_t /*size*/) requires(has(platform_member::write_message)) {}
	void write_message(int /*bytes*/) requires(bad(platform_member::write_message)) {}
	bool flush_output() requires(has(platform_member::flush_output)) { return true; }
	int flush_output() requires(bad(platform_member::flush_output)) { return 0; }
	[[nodiscard]] const char* write_failure() const requires(has(platform_member::write_failure)) { return nullptr; }
	[[nodiscard]] int write_failure() const requires(bad(platform_member::write_failure)) { return 0; }

private:
	listing_stream stream_;
	endless_stream endless_;
};
// clang-format on

// Whether a platform that lacks the member m, and one whose m is of the
// wrong type, are both refused.
template <unsigned M>
constexpr bool platform_refuses =
	!triunghi::platform<sample<M>> && !triunghi::platform<sample<0, M>>;

static_assert(triunghi::platform<sample<0>>, "a platform with every member is one");
static_assert(platform_refuses<platform_member::out>, "out() missing or wrong is refused");
static_assert(platform_refuses<platform_member::read_size>,
              "read_size() missing or wrong is refused");
static_assert(platform_refuses<platform_member::is_terminal>,
              "is_terminal() missing or wrong is refused");
static_assert(platform_refuses<platform_member::echo_ended_line>,
              "echo_ended_line() missing or wrong is refused");
static_assert(platform_refuses<platform_member::error_is_output>,
              "error_is_output() missing or wrong is refused");
static_assert(platform_refuses<platform_member::clear_screen>,
              "clear_screen() missing or wrong is refused");
static_assert(platform_refuses<platform_member::takes_slash_help>,
              "takes_slash_help() missing or wrong is refused");
static_assert(platform_refuses<platform_member::further_reading>,
              "further_reading() missing or wrong is refused");
static_assert(platform_refuses<platform_member::write_message>,
              "write_message() missing or wrong is refused");
static_assert(platform_refuses<platform_member::flush_output>,
              "flush_output() missing or wrong is refused");
static_assert(platform_refuses<platform_member::write_failure>,
              "write_failure() missing or wrong is refused");
static_assert(platform_refuses<platform_member::line_end_bytes>,
              "line_end_bytes missing or wrong is refused");
static_assert(!triunghi::platform<sample<platform_member::every>>,
              "a platform with no member is none");

using triunghi::output_stream;
using triunghi::transfer;

// A system's members, one bit each, in the concepts' order.
namespace system_member {
enum : std::uint16_t {
	write_to = 1U << 0U,
	read_from = 1U << 1U,
	line_end_bytes = 1U << 2U,
	reason = 1U << 3U,
	give_back = 1U << 4U,
	is_terminal = 1U << 5U,
	error_is_output = 1U << 6U,
	clear_screen = 1U << 7U,
	takes_slash_help = 1U << 8U,
	further_reading = 1U << 9U,
	every = (1U << 10U) - 1,
};
}  // namespace system_member

// A system with every member, but those of Missing, which it lacks, and
// those of Wrong, whose type is another.
// clang-format off
template <unsigned Missing, unsigned Wrong = 0>
struct sample_system : line_end_of<(Missing & system_member::line_end_bytes) != 0,
                                   (Wrong & system_member::line_end_bytes) != 0> {
	static constexpr bool has(unsigned m) { return (Missing & m) == 0 && (Wrong & m) == 0; }
	static constexpr bool bad(unsigned m) { return (Wrong & m) != 0; }

	transfer write_to(std::uint16_t /*handle*/, const char* /*bytes*/, std::size_t /*count*/) requires(has(system_member::write_to)) { return {}; }
	int write_to(std::uint16_t /*handle*/, const char* /*bytes*/, std::size_t /*count*/) requires(bad(system_member::write_to)) { return 0; }
	transfer read_from(std::uint16_t /*handle*/, char* /*bytes*/, std::size_t /*count*/) requires(has(system_member::read_from)) { return {}; }
	int read_from(std::uint16_t /*handle*/, char* /*bytes*/, std::size_t /*count*/) requires(bad(system_member::read_from)) { return 0; }
	[[nodiscard]] const char* reason(int /*error*/) const requires(has(system_member::reason)) { return nullptr; }
	[[nodiscard]] int reason(int /*error*/) const requires(bad(system_member::reason)) { return 0; }
	void give_back(std::size_t /*count*/) requires(has(system_member::give_back)) {}
	void give_back(const char* /*bytes*/) requires(bad(system_member::give_back)) {}
	[[nodiscard]] bool is_terminal(stream /*s*/) const requires(has(system_member::is_terminal)) { return false; }
	[[nodiscard]] int is_terminal(stream /*s*/) const requires(bad(system_member::is_terminal)) { return 0; }
	[[nodiscard]] bool error_is_output() const requires(has(system_member::error_is_output)) { return false; }
	[[nodiscard]] int error_is_output() const requires(bad(system_member::error_is_output)) { return 0; }
	void clear_screen(output_stream<sample_system>& /*out*/) requires(has(system_member::clear_screen)) {}
	void clear_screen() requires(bad(system_member::clear_screen)) {}
	[[nodiscard]] bool takes_slash_help() const requires(has(system_member::takes_slash_help)) { return false; }
	[[nodiscard]] int takes_slash_help() const requires(bad(system_member::takes_slash_help)) { return 0; }
	[[nodiscard]] const char* further_reading() const requires(has(system_member::further_reading)) { return ""; }
	[[nodiscard]] int further_reading() const requires(bad(system_member::further_reading)) { return 0; }
};
// clang-format on

template <unsigned M>
constexpr bool system_refuses =
	!triunghi::system<sample_system<M>> && !triunghi::system<sample_system<0, M>>;

static_assert(triunghi::system<sample_system<0>>, "a system with every member is one");
static_assert(system_refuses<system_member::write_to>, "write_to() missing or wrong is refused");
static_assert(system_refuses<system_member::read_from>, "read_from() missing or wrong is refused");
static_assert(system_refuses<system_member::line_end_bytes>,
              "line_end_bytes missing or wrong is refused");
static_assert(system_refuses<system_member::reason>, "reason() missing or wrong is refused");
static_assert(system_refuses<system_member::give_back>, "give_back() missing or wrong is refused");
static_assert(system_refuses<system_member::is_terminal>,
              "is_terminal() missing or wrong is refused");
static_assert(system_refuses<system_member::error_is_output>,
              "error_is_output() missing or wrong is refused");
static_assert(system_refuses<system_member::clear_screen>,
              "clear_screen() missing or wrong is refused");
static_assert(system_refuses<system_member::takes_slash_help>,
              "takes_slash_help() missing or wrong is refused");
static_assert(system_refuses<system_member::further_reading>,
              "further_reading() missing or wrong is refused");
static_assert(!triunghi::system<sample_system<system_member::every>>,
              "a system with no member is none");
static_assert(triunghi::handles<sample_system<system_member::every & ~(system_member::write_to |
                                                                       system_member::read_from)>>,
              "the streams ask only for the handles");

}  // namespace
