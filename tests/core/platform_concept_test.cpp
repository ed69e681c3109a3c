// The edges of the concepts a platform and a system meet: one that lacks
// any one of its members, or gives one of them the wrong type, does not
// meet its concept.  All is checked as the test is compiled; a concept
// that let one of these through would stop the build.
#include <gtest/gtest.h>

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
template <bool TakesLineEnd>
struct sample_stream {
	sample_stream& operator<<(const char* /*text*/) { return *this; }
	sample_stream& operator<<(std::int16_t /*n*/) { return *this; }
	sample_stream& operator<<(std::int32_t /*n*/) { return *this; }
	sample_stream& operator<<(line_end_t /*end*/) requires TakesLineEnd { return *this; }
};
using listing_stream = sample_stream<true>;
using endless_stream = sample_stream<false>;

// The members, one bit each, in the concept's order.
enum member : unsigned {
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
};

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
template <unsigned Missing, unsigned Wrong = 0>
struct sample : line_end_of<(Missing & line_end_bytes) != 0, (Wrong & line_end_bytes) != 0> {
	static constexpr bool has(unsigned m) { return (Missing & m) == 0 && (Wrong & m) == 0; }
	static constexpr bool bad(unsigned m) { return (Wrong & m) != 0; }

	listing_stream& out() requires(has(member::out)) { return stream_; }
	endless_stream& out() requires(bad(member::out)) { return endless_; }
	read_result read_size() requires(has(member::read_size)) { return {}; }
	int read_size() requires(bad(member::read_size)) { return 0; }
	[[nodiscard]] bool is_terminal(stream /*s*/) const requires(has(member::is_terminal))
	{
		return false;
	}
	[[nodiscard]] int is_terminal(stream /*s*/) const requires(bad(member::is_terminal))
	{
		return 0;
	}
	[[nodiscard]] bool echo_ended_line() const requires(has(member::echo_ended_line))
	{
		return false;
	}
	[[nodiscard]] int echo_ended_line() const requires(bad(member::echo_ended_line)) { return 0; }
	[[nodiscard]] bool error_is_output() const requires(has(member::error_is_output))
	{
		return false;
	}
	[[nodiscard]] int error_is_output() const requires(bad(member::error_is_output)) { return 0; }
	void clear_screen() requires(has(member::clear_screen)) {}
	void clear_screen(int /*lines*/) requires(bad(member::clear_screen)) {}
	[[nodiscard]] bool takes_slash_help() const requires(has(member::takes_slash_help))
	{
		return false;
	}
	[[nodiscard]] int takes_slash_help() const requires(bad(member::takes_slash_help)) { return 0; }
	[[nodiscard]] const char* further_reading() const requires(has(member::further_reading))
	{
		return "";
	}
	[[nodiscard]] int further_reading() const requires(bad(member::further_reading)) { return 0; }
	void write_message(const char* /*bytes*/,
	                   std::size_t /*size*/) requires(has(member::write_message))
	{}
	void write_message(int /*bytes*/) requires(bad(member::write_message)) {}
	bool flush_output() requires(has(member::flush_output)) { return true; }
	int flush_output() requires(bad(member::flush_output)) { return 0; }
	[[nodiscard]] const char* write_failure() const requires(has(member::write_failure))
	{
		return nullptr;
	}
	[[nodiscard]] int write_failure() const requires(bad(member::write_failure)) { return 0; }

private:
	listing_stream stream_;
	endless_stream endless_;
};

constexpr unsigned every = (1U << 12U) - 1;

// Each member, missing alone and of the wrong type alone.
template <unsigned M>
constexpr bool each_refused()
{
	if constexpr (M > line_end_bytes) {
		return true;
	} else {
		return !triunghi::platform<sample<M>> && !triunghi::platform<sample<0, M>> &&
		       each_refused<M * 2>();
	}
}

static_assert(triunghi::platform<sample<0>>, "a platform with every member is one");
static_assert(each_refused<1>(),
              "a platform lacking a member, or with one of the wrong type, is none");
static_assert(!triunghi::platform<sample<every>>, "a platform with no member is none");

TEST(PlatformConcept, TakesEveryMemberAndRefusesEachMissingOrWrong)
{
	// What the static_asserts above hold, said where a test run shows it.
	EXPECT_TRUE(triunghi::platform<sample<0>>);
	EXPECT_TRUE(each_refused<1>());
}

using triunghi::output_stream;
using triunghi::transfer;

// A system's members, one bit each, in the concepts' order.
enum part : unsigned {
	write_to = 1U << 0U,
	read_from = 1U << 1U,
	system_line_end = 1U << 2U,
	reason = 1U << 3U,
	give_back = 1U << 4U,
	terminal = 1U << 5U,
	same_file = 1U << 6U,
	clearing = 1U << 7U,
	slash_help = 1U << 8U,
	manual = 1U << 9U,
};

// A system with every member, but those of Missing, which it lacks, and
// those of Wrong, whose type is another.
template <unsigned Missing, unsigned Wrong = 0>
struct sample_system
	: line_end_of<(Missing & system_line_end) != 0, (Wrong & system_line_end) != 0> {
	static constexpr bool has(unsigned m) { return (Missing & m) == 0 && (Wrong & m) == 0; }
	static constexpr bool bad(unsigned m) { return (Wrong & m) != 0; }

	transfer write_to(std::uint16_t /*handle*/, const char* /*bytes*/,
	                  std::size_t /*count*/) requires(has(part::write_to))
	{
		return {};
	}
	int write_to(std::uint16_t /*handle*/, const char* /*bytes*/,
	             std::size_t /*count*/) requires(bad(part::write_to))
	{
		return 0;
	}
	transfer read_from(std::uint16_t /*handle*/, char* /*bytes*/,
	                   std::size_t /*count*/) requires(has(part::read_from))
	{
		return {};
	}
	int read_from(std::uint16_t /*handle*/, char* /*bytes*/,
	              std::size_t /*count*/) requires(bad(part::read_from))
	{
		return 0;
	}
	[[nodiscard]] const char* reason(int /*error*/) const requires(has(part::reason))
	{
		return nullptr;
	}
	[[nodiscard]] int reason(int /*error*/) const requires(bad(part::reason)) { return 0; }
	void give_back(std::size_t /*count*/) requires(has(part::give_back)) {}
	void give_back(const char* /*bytes*/) requires(bad(part::give_back)) {}
	[[nodiscard]] bool is_terminal(stream /*s*/) const requires(has(part::terminal))
	{
		return false;
	}
	[[nodiscard]] int is_terminal(stream /*s*/) const requires(bad(part::terminal)) { return 0; }
	[[nodiscard]] bool error_is_output() const requires(has(part::same_file)) { return false; }
	[[nodiscard]] int error_is_output() const requires(bad(part::same_file)) { return 0; }
	void clear_screen(output_stream<sample_system>& /*out*/) requires(has(part::clearing)) {}
	void clear_screen() requires(bad(part::clearing)) {}
	[[nodiscard]] bool takes_slash_help() const requires(has(part::slash_help)) { return false; }
	[[nodiscard]] int takes_slash_help() const requires(bad(part::slash_help)) { return 0; }
	[[nodiscard]] const char* further_reading() const requires(has(part::manual)) { return ""; }
	[[nodiscard]] int further_reading() const requires(bad(part::manual)) { return 0; }
};

constexpr unsigned every_part = (1U << 10U) - 1;

template <unsigned M>
constexpr bool each_part_refused()
{
	if constexpr (M > manual) {
		return true;
	} else {
		return !triunghi::system<sample_system<M>> && !triunghi::system<sample_system<0, M>> &&
		       each_part_refused<M * 2>();
	}
}

static_assert(triunghi::system<sample_system<0>>, "a system with every member is one");
static_assert(each_part_refused<1>(),
              "a system lacking a member, or with one of the wrong type, is none");
static_assert(!triunghi::system<sample_system<every_part>>, "a system with no member is none");
static_assert(triunghi::handles<sample_system<every_part & ~(write_to | read_from)>>,
              "the streams ask only for the handles");

TEST(SystemConcept, TakesEveryMemberAndRefusesEachMissingOrWrong)
{
	EXPECT_TRUE(triunghi::system<sample_system<0>>);
	EXPECT_TRUE(each_part_refused<1>());
}

}  // namespace
