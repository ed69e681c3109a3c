#include "size_rules.hpp"
#include "unread.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

using triunghi::parse_size;

struct parse_case {
	std::string input;
	std::optional<std::int16_t> size;  // nothing: no number is found
	std::string unread;
};

// One case a line, which clang-format would spread over several.
// clang-format off
const parse_case cases[] = {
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
	// No binary prefix, though a C23 strtoll takes one.
	{"0b1", 0, "b1"},
	{"0B1", 0, "B1"},
	{"-0b101", 0, "b101"},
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

TEST(ParseSize, FollowsTheTableOfInputs)
{
	for (const auto& r : cases) {
		SCOPED_TRACE(testing::PrintToString(r.input));
		std::stringbuf in(r.input);
		triunghi::parsed_size got = parse_size(in);
		EXPECT_EQ(got.have_number, r.size.has_value());
		if (got.have_number && r.size) {
			EXPECT_EQ(got.n, *r.size);
		}
		EXPECT_EQ(unread(in), r.unread);
	}
}

}  // namespace
