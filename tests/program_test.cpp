// The built program as its users meet it: bytes in, bytes and a status out.
#include <gtest/gtest.h>

#include "oracle.hpp"
#include "process.hpp"

#include <string>

namespace {

const std::string program = TRIUNGHI_BINARY;
// No line end follows the prompt, so the first row of a listing continues its line.
const std::string prompt = "Dati marimea triunghiului";
const std::string not_a_number = "triunghi: se astepta un numar intreg\n";
const std::string too_large = "triunghi: marimea cea mai mare este 19\n";

// Expected standard output for an accepted size: the prompt, the triangle, then the Fibonacci
// lines. A refused input leaves the prompt alone.
std::string listing(int n)
{
	return prompt + triangle_rows(n) + fibonacci_lines(n);
}

struct session {
	std::string input;
	std::string out;
	std::string err;
	int status;
};

// The expected text is spelled out here, so this case doesn't depend on the helpers that build the
// other listings.
TEST(Program, SizeFiveInFull)
{
	run_result r = run_program(program, "5\n");
	EXPECT_EQ(r.out,
	          "Dati marimea triunghiului1  \n"
	          "1  1  \n"
	          "1  2  1  \n"
	          "1  3  3  1  \n"
	          "1  4  6  4  1  \n"
	          "1=Fibo(1)\n"
	          "1=Fibo(2)\n"
	          "2=Fibo(3)\n"
	          "3=Fibo(4)\n"
	          "5=Fibo(5)\n");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

TEST(Program, AnswersEveryKindOfInput)
{
	std::vector<session> sessions;
	// 19 is the largest size accepted; 20 appears below among the refusals.
	for (int n = 1; n <= 19; ++n)
		sessions.push_back({std::to_string(n) + "\n", listing(n), "", 0});
	// Sizes follow C's prefixes: 010 is octal 8 and 0x13 is 19, while 08 stops after the 0. Only
	// the low 16 bits count, so 65541 = 65536 + 5 lists size 5. Zero and negative sizes succeed
	// with listing(0), and input with no digit where one is needed is refused with status 1.
	const session others[] = {
		{"0\n", listing(0), "", 0},
		{"-0", listing(0), "", 0},
		{"-7\n", listing(0), "", 0},
		{"-32768", listing(0), "", 0},
		{"\n\n  +3\n", listing(3), "", 0},
		{"010", listing(8), "", 0},
		{"0x13", listing(19), "", 0},
		{"0X13", listing(19), "", 0},
		{"08", listing(0), "", 0},
		{"7abc\nnever read\n", listing(7), "", 0},
		{"65541\n", listing(5), "", 0},
		{"4 5 6\n", listing(4), "", 0},
		{"20\n", prompt, too_large, 1},
		{"0x14", prompt, too_large, 1},
		{"32767", prompt, too_large, 1},
		{"65555", listing(19), "", 0},  // 65536 + 19
		{"", prompt, not_a_number, 1},
		{"\n \n", prompt, not_a_number, 1},
		{"abc\n", prompt, not_a_number, 1},
		{"-\n", prompt, not_a_number, 1},
		{"0x\n", prompt, not_a_number, 1},
		{"\xff\xfe\x01", prompt, not_a_number, 1},
	};
	sessions.insert(sessions.end(), std::begin(others), std::end(others));

	for (const auto& s : sessions) {
		// Printed in escaped form, so blank lines and unprintable bytes stay readable in a failure
		// report.
		SCOPED_TRACE(testing::PrintToString(s.input));
		run_result r = run_program(program, s.input);
		EXPECT_EQ(r.out, s.out);
		EXPECT_EQ(r.err, s.err);
		EXPECT_EQ(r.status, s.status);
	}
}

// Standard output has no pipe in either case, so only the message on standard error and the status
// can be checked.
TEST(Program, ReportsAFailedWrite)
{
	struct {
		stdout_to where;
		const char* reason;
	} const targets[] = {
		{stdout_to::dev_full, "No space left on device"},
		{stdout_to::closed, "Bad file descriptor"},
	};
	for (const auto& t : targets) {
		// Even size 0 has the prompt to write, so the failure must be reported there too.
		for (const char* input : {"5\n", "0\n"}) {
			SCOPED_TRACE(t.reason);
			run_result r = run_program(program, input, t.where);
			EXPECT_EQ(r.err, std::string("triunghi: eroare la scriere: ") + t.reason + "\n");
			EXPECT_EQ(r.status, 1);
		}
	}
}

}  // namespace
