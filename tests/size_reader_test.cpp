#include "size_reader.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace {

using triunghi::read_size;

struct reading {
	std::string input;
	std::optional<std::int16_t> size;  // nothing: the read must fail
	std::string unread;
};

// One case a line, which clang-format would spread over several.
// clang-format off
const reading readings[] = {
	{"5", 5, ""},
	{"5\n", 5, "\n"},
	{"\n\n+3\n", 3, "\n"},
	{" \t\v\f\r12 34", 12, " 34"},
	{"-0", 0, ""},
	{"-3", -3, ""},
	// The base comes from the first characters, for either sign.
	{"010", 8, ""},
	{"+010", 8, ""},
	{"0779", 63, "9"},
	{"0", 0, ""},
	{"08", 0, "8"},
	{"09\n", 0, "9\n"},
	{"0x13", 19, ""},
	{"0X13", 19, ""},
	{"-0x13", -19, ""},
	{"0xAbCz", 2748, "z"},
	{"7abc\n", 7, "abc\n"},
	// Each range of hexadecimal digits at both ends, and the characters
	// just outside them after digits of each base.
	{"0xa", 10, ""},
	{"0xf", 15, ""},
	{"0xA", 10, ""},
	{"0xF", 15, ""},
	{"0x09", 9, ""},
	{"0x1:", 1, ":"},
	{"0x1@", 1, "@"},
	{"0x1`", 1, "`"},
	{"0x1g", 1, "g"},
	{"0x1G", 1, "G"},
	{"19:", 19, ":"},
	{"19@", 19, "@"},
	{"19`", 19, "`"},
	{"19a", 19, "a"},
	{"19g", 19, "g"},
	{"19G", 19, "G"},
	{"017:", 15, ":"},
	{"017a", 15, "a"},
	{"017A", 15, "A"},
	{"017g", 15, "g"},
	{"0y3", 0, "y3"},
	{"0a", 0, "a"},
	{"0G", 0, "G"},
	{"19.5", 19, ".5"},
	// Wrap-around at 32 bits, then the low 16 bits.
	{"65541", 5, ""},
	{"-65541", -5, ""},
	{"32768", -32768, ""},
	{"-32769", 32767, ""},
	{"0x10013", 19, ""},
	{"4294967301", 5, ""},
	{"99999999999999999999", -1, ""},  // (10^20 - 1) mod 2^32 = 1661992959
	// No digit where one is needed.
	{"", std::nullopt, ""},
	{" \n\t", std::nullopt, ""},
	{"abc", std::nullopt, "abc"},
	{"-", std::nullopt, ""},
	{"+ 5", std::nullopt, " 5"},
	{"--5", std::nullopt, "-5"},
	{"0x", std::nullopt, ""},
	{"0xg1", std::nullopt, "g1"},
	{std::string{'\0', '5'}, std::nullopt, std::string{'\0', '5'}},
	{std::string{'\xa0', '5'}, std::nullopt, std::string{'\xa0', '5'}},  // no blank outside ASCII
	{"\xff", std::nullopt, "\xff"},
};
// clang-format on

TEST(ReadSize, FollowsTheTableOfInputs)
{
	for (const auto& r : readings) {
		SCOPED_TRACE(testing::PrintToString(r.input));
		std::istringstream in(r.input);
		std::int16_t n = 1234;
		bool ok = static_cast<bool>(read_size(in, n));
		EXPECT_EQ(ok, r.size.has_value());
		EXPECT_EQ(n, r.size.value_or(1234));  // a failed read leaves n alone

		in.clear();
		std::string rest{std::istreambuf_iterator<char>(in), {}};
		EXPECT_EQ(rest, r.unread);
	}
}

TEST(ReadSize, NoDigitIsAFailureNotAnError)
{
	std::istringstream in("abc");
	std::int16_t n = 1234;
	read_size(in, n);
	EXPECT_EQ(in.rdstate(), std::ios::failbit);
}

TEST(ReadSize, LeavesAFailedStreamAndTheSizeAlone)
{
	for (auto state : {std::ios::failbit, std::ios::failbit | std::ios::eofbit, std::ios::badbit}) {
		SCOPED_TRACE(state);
		std::istringstream in("12");
		in.setstate(state);
		std::int16_t n = 1234;
		read_size(in, n);
		EXPECT_EQ(n, 1234);
		EXPECT_EQ(in.rdstate(), state | std::ios::failbit);
		in.clear();
		EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "12");
	}
}

TEST(ReadSize, SetsEofOnlyWhenInputRanOut)
{
	std::int16_t n;
	std::istringstream ended("12");
	EXPECT_TRUE(read_size(ended, n).eof());
	std::istringstream more("12\n");
	EXPECT_FALSE(read_size(more, n).eof());
	std::istringstream empty("");
	EXPECT_TRUE(read_size(empty, n).eof());
}

// Counts flushes, to see that waiting for input shows the prompt first.
struct flush_counter : std::stringbuf {
	int flushes = 0;
	int sync() override
	{
		++flushes;
		return 0;
	}
};

TEST(ReadSize, FlushesTheTiedOutputBeforeReading)
{
	flush_counter buf;
	std::ostream prompt(&buf);
	std::istringstream in("4");
	in.tie(&prompt);
	prompt << "?";
	std::int16_t n;
	read_size(in, n);
	EXPECT_EQ(buf.flushes, 1);
	EXPECT_EQ(n, 4);
}

}  // namespace
