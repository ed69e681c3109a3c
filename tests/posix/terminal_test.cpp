// The program on a terminal: a pseudo-terminal stands in for the console,
// and each of the three standard streams may be on it or not.  The terminal
// descriptions come from the tests' own database, tests/posix/terminfo.src.
#include <gtest/gtest.h>

#include "process.hpp"
#include "texts.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string program = TRIUNGHI_BINARY;
const std::string clear = "\033[H\033[2J";  // xterm's
// vt100's, with its 50 ms of padding at a pseudo-terminal's 38400 baud, as
// ncurses counts it: nine bits a character.
const std::string vt100_clear = "\033[H\033[J" + std::string(213, '\0');
// 4 ms for each of the pseudo-terminal's 24 lines, at the same speed.
const std::string padded_clear = "\033[H\033[J" + std::string(409, '\0');
// The program's own words, as it states them.
const std::string prompt = triunghi::texts::prompt;
const std::string too_large =
	std::string(triunghi::texts::message_prefix) + triunghi::texts::too_large;
const std::string not_a_number =
	std::string(triunghi::texts::message_prefix) + triunghi::texts::not_a_number;

// The listings of size 3 with the line ends a terminal shows.
const std::string rows_on_terminal =
	"1  \r\n1  1  \r\n1  2  1  \r\n1=Fibo(1)\r\n1=Fibo(2)\r\n2=Fibo(3)\r\n";
const std::string rows_in_pipe = "1  \n1  1  \n1  2  1  \n1=Fibo(1)\n1=Fibo(2)\n2=Fibo(3)\n";

struct terminal_case {
	const char* what;
	std::optional<std::string> term;
	channel in, out, err;
	std::string input;   // typed on the terminal, or piped
	std::string screen;  // all the terminal shows, echo included
	std::string out_pipe;
	std::string err_pipe;
	int status;
};

constexpr channel tty = channel::terminal;
// Off the terminal, in the tables: captured, a pipe, or on standard error
// the socket that keeps each write apart.
constexpr channel off = channel::captured;

// One case a line, which clang-format would spread over several.
// clang-format off
const terminal_case cases[] = {
	// The screen is cleared as the terminal's description says: its clear
	// capability alone (not xterm's E3), with its padding, and
	// nothing where there is no such capability or no description.
	{"xterm", "xterm", tty, tty, tty, "3\n", clear + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"vt100", "vt100", tty, tty, tty, "3\n", vt100_clear + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"padding by the lines", "padded", tty, tty, tty, "3\n", padded_clear + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	// The padding follows the line speed of standard output, the terminal
	// cleared, whatever standard input is.
	{"vt100, input piped", "vt100", off, tty, off, "3\n", vt100_clear + prompt + rows_on_terminal, "", "", 0},
	{"ansi", "ansi", tty, tty, tty, "3\n", "\033[H\033[J" + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"dumb", "dumb", tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"emacs", "emacs", tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"unknown name", "no-such-terminal-anywhere", tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"TERM unset", std::nullopt, tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"TERM empty", "", tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	// A printing terminal is not cleared, though its description says how
	// (a form feed): terminfo takes on no hardcopy terminal, and paper
	// keeps what was printed.
	{"hardcopy", "hardcopy", tty, tty, tty, "3\n", prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	// Empty lines and blanks before the size are skipped, and the first row
	// starts the line after the last one typed.
	{"Enter before the size", "xterm", tty, tty, tty, "\n3\n", clear + prompt + "\r\n3\r\n" + rows_on_terminal, "", "", 0},
	{"256 blanks before the size", "xterm", tty, tty, tty, std::string(256, ' ') + "3\n", clear + prompt + std::string(256, ' ') + "3\r\n" + rows_on_terminal, "", "", 0},
	// Which stream is the terminal.  `triunghi > out.txt`, typed: no screen
	// control in the file.
	{"output redirected", "xterm", tty, off, tty, "3\n", "3\r\n", prompt + rows_in_pipe, "", 0},
	{"only output on the terminal", "xterm", off, tty, off, "3\n", clear + prompt + rows_on_terminal, "", "", 0},
	{"only output, dumb", "dumb", off, tty, off, "3\n", prompt + rows_on_terminal, "", "", 0},
	{"only input on the terminal", "xterm", tty, off, off, "3\n", "3\r\n", prompt + rows_in_pipe, "", 0},
	// A message starts on a new line only where the cursor stands right
	// after the prompt.
	{"piped, refused", "xterm", off, tty, tty, "20\n", clear + prompt + "\r\n" + too_large + "\r\n", "", "", 1},
	{"typed, Enter", "xterm", tty, tty, tty, "abc\n", clear + prompt + "abc\r\n" + not_a_number + "\r\n", "", "", 1},
	{"typed, refused", "xterm", tty, tty, tty, "20\n", clear + prompt + "20\r\n" + too_large + "\r\n", "", "", 1},
	{"Ctrl-D at the prompt", "xterm", tty, tty, tty, "\x04", clear + prompt + "\r\n" + not_a_number + "\r\n", "", "", 1},
	{"Ctrl-D after Enter", "xterm", tty, tty, tty, "\n\x04", clear + prompt + "\r\n" + not_a_number + "\r\n", "", "", 1},
	{"Ctrl-D after digits", "xterm", tty, tty, tty, "20\x04\x04", clear + prompt + "20\r\n" + too_large + "\r\n", "", "", 1},
	{"Ctrl-D after letters", "xterm", tty, tty, tty, "abc\x04", clear + prompt + "abc\r\n" + not_a_number + "\r\n", "", "", 1},
	{"Ctrl-D after digits and a letter", "xterm", tty, tty, tty, "20x\x04", clear + prompt + "20x\r\n" + too_large + "\r\n", "", "", 1},
	{"Ctrl-D after digits, typed on", "xterm", tty, tty, tty, "20x\x04\x04", clear + prompt + "20x\r\n" + too_large + "\r\n", "", "", 1},
	{"Ctrl-D, output redirected", "xterm", tty, off, tty, "abc\x04", "abc\r\n" + not_a_number + "\r\n", prompt, "", 1},
	// The first row starts a line of its own where the typing ended none,
	// and only there.
	{"Ctrl-D twice after a size", "xterm", tty, tty, tty, "3\x04\x04", clear + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"a size, Enter", "xterm", tty, tty, tty, "3\n", clear + prompt + "3\r\n" + rows_on_terminal, "", "", 0},
	{"a size and a letter, Enter", "xterm", tty, tty, tty, "3x\n", clear + prompt + "3x\r\n" + rows_on_terminal, "", "", 0},
	{"Ctrl-D twice, output redirected", "xterm", tty, off, tty, "3\x04\x04", "3", prompt + rows_in_pipe, "", 0},
	{"error not on the terminal", "xterm", off, tty, off, "20\n", clear + prompt, "", too_large + "\n", 1},
	{"output not on the terminal", "xterm", off, off, tty, "20\n", too_large + "\r\n", prompt, "", 1},
};
// clang-format on

// Each test types at a pseudo-terminal; where the machine has none, they
// are skipped, and say why.
class Terminal : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (const std::optional<std::string> why = no_terminal())
			GTEST_SKIP() << *why;
	}
};

TEST_F(Terminal, FollowsTheTableOfCases)
{
	for (const terminal_case& c : cases) {
		SCOPED_TRACE(c.what);
		run_result r = run_program(
			program, {.input = c.input, .in = c.in, .out = c.out, .err = c.err, .term = c.term});
		EXPECT_EQ(r.screen, c.screen);
		EXPECT_EQ(r.out, c.out_pipe);
		EXPECT_EQ(r.err, c.err_pipe);
		EXPECT_EQ(r.status, c.status);
	}
}

// TERM is found by its whole name: variables that start as it does, set
// before it, name no terminal.
TEST_F(Terminal, TakesTermByItsWholeName)
{
	struct {
		const char* term;
		const char* others;
		std::string screen;
	} const runs[] = {
		{"dumb", "xterm", prompt + "3\r\n" + rows_on_terminal},
		{"xterm", "dumb", clear + prompt + "3\r\n" + rows_on_terminal},
	};
	for (const auto& run : runs) {
		SCOPED_TRACE(run.term);
		std::vector<std::string> variables;
		for (const char* name : {"T", "TE", "TER", "TERMINAL", "TERM_PROGRAM"})
			variables.push_back(std::string(name) + "=" + run.others);
		run_result r = run_program(program, {.input = "3\n",
		                                     .in = tty,
		                                     .out = tty,
		                                     .err = tty,
		                                     .term = run.term,
		                                     .variables = variables});
		EXPECT_EQ(r.screen, run.screen);
		EXPECT_EQ(r.status, 0);
	}
}

// The terminal's description is found wherever ncurses looks for one, as
// other distributions keep it: a folder TERMINFO names, holding that one
// description alone; the folders of TERMINFO_DIRS, in their order; and
// ~/.terminfo.  "padded" is in the tests' database alone, not the
// machine's; where no folder holds it, nothing clears the screen.
TEST_F(Terminal, FindsTheDescriptionWhereverNcursesLooks)
{
	namespace fs = std::filesystem;
	const fs::path top =
		fs::temp_directory_path() / ("triunghi-terminfo-" + std::to_string(getpid()));
	fs::remove_all(top);
	const fs::path tree = top / "tree";
	const fs::path single = top / "single";
	const fs::path home = top / "home";
	fs::create_directories(top / "empty");
	fs::copy(TRIUNGHI_TERMINFO, tree, fs::copy_options::recursive);
	fs::create_directories(single / "p");
	fs::copy(tree / "p" / "padded", single / "p" / "padded");
	fs::create_directories(home);
	fs::copy(tree, home / ".terminfo", fs::copy_options::recursive);
	const std::string nowhere = "TERMINFO=" + (top / "empty").string();
	const std::string no_home = "HOME=" + (top / "empty").string();
	const std::string found = padded_clear + prompt + "3\r\n" + rows_on_terminal;
	const std::string missed = prompt + "3\r\n" + rows_on_terminal;
	struct {
		const char* what;
		std::vector<std::string> variables;
		std::string screen;
	} const runs[] = {
		{"TERMINFO names one description", {"TERMINFO=" + single.string(), no_home}, found},
		{"TERMINFO_DIRS names a copy of the database",
	     {nowhere, no_home, "TERMINFO_DIRS=" + (top / "missing").string() + ":" + tree.string()},
	     found},
		{"~/.terminfo", {nowhere, "HOME=" + home.string()}, found},
		{"nowhere", {nowhere, no_home, "TERMINFO_DIRS=" + (top / "empty").string()}, missed},
	};
	for (const auto& run : runs) {
		SCOPED_TRACE(run.what);
		run_result r = run_program(program, {.input = "3\n",
		                                     .in = tty,
		                                     .out = tty,
		                                     .err = tty,
		                                     .term = "padded",
		                                     .variables = run.variables});
		EXPECT_EQ(r.screen, run.screen);
		EXPECT_EQ(r.status, 0);
	}
	fs::remove_all(top);
}

// A typed line is the program's, however long: what follows the size on it
// is neither left to the next reader, which the shell would run, nor taken
// for a second line end.  The lengths straddle the chunks the terminal is
// read by.
TEST_F(Terminal, TakesAWholeTypedLineHoweverLong)
{
	const std::string command = "echo INJECTED\n";
	// After the program, a reader that takes at once whatever the terminal
	// still holds, onto standard error.
	const std::string then_read_on =
		"\"$0\"; s=$?; dd iflag=nonblock status=none >&2 2>/dev/null; exit $s";
	// The lengths, and a byte at the end of the first chunk that the
	// terminal hands over as it is: a Tab, a control byte, a UTF-8 byte.
	struct long_line {
		std::size_t length;
		char at_256;
	} const lines[] = {{255, ' '},  {256, ' '},  {257, ' '},    {300, ' '},
	                   {4000, ' '}, {300, '\t'}, {300, '\x01'}, {300, '\xc3'}};
	for (const long_line& l : lines) {
		SCOPED_TRACE(l.length);
		SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(l.at_256)));
		std::string line(l.length - command.size(), ' ');
		line.front() = '3';
		if (l.at_256 != ' ')
			line[255] = l.at_256;
		line += command;
		run_result r = run_program("/bin/sh", {.args = {"-c", then_read_on, program},
		                                       .input = line,
		                                       .in = tty,
		                                       .out = tty,
		                                       .err = off,
		                                       .term = "xterm"});
		// The echo ends the line once, as the terminal shows Enter.
		// A control byte other than Tab is echoed as ^ and a letter.
		std::string screen = clear + prompt;
		for (char c : line.substr(0, line.size() - 1))
			if (static_cast<unsigned char>(c) < ' ' && c != '\t')
				screen.append(1, '^').append(1, static_cast<char>(c + '@'));
			else
				screen.append(1, c);
		screen.append("\r\n").append(rows_on_terminal);
		EXPECT_EQ(r.screen, screen);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.status, 0);
	}
}

// A typed read that fails is reported with its reason; one that a signal
// interrupts is made again.  strace's fault injection makes the program's
// first read of the terminal fail as asked: strace's own standard input is
// that terminal, so /dev/stdin names it.
TEST_F(Terminal, ReportsAFailedTypedReadAndRetriesAnInterruptedOne)
{
	const std::string strace = TRIUNGHI_STRACE;
	if (auto why = no_injection_on_paths(strace))
		GTEST_SKIP() << *why;
	struct {
		std::string error;
		std::string out;
		std::string err;
		int status;
		std::string typed;
	} const faults[] = {
		{"EIO", prompt, "triunghi: eroare la citire: Input/output error\n", 1, "3\n"},
		// Only an interruption is retried.
		{"EPERM", prompt, "triunghi: eroare la citire: Operation not permitted\n", 1, "3\n"},
		{"EINTR", prompt + rows_in_pipe, "", 0, "3\n"},
		{"EINTR", prompt, not_a_number + "\n", 1, "\x04"},
	};
	for (const auto& f : faults) {
		SCOPED_TRACE(f.error);
		run_result r = run_program(
			strace,
			{.args = injecting("read", "error=" + f.error + ":when=1", program, {}, "/dev/stdin"),
		     .input = f.typed,
		     .in = tty,
		     .out = off,
		     .err = off,
		     .term = "xterm"});
		EXPECT_EQ(r.out, f.out);
		EXPECT_EQ(r.err, f.err);
		EXPECT_EQ(r.status, f.status);
	}
}

// A typed line that fills the reader's chunk but one byte, handed over by
// Ctrl-D with no line end, is all the line there is: the program takes it
// and goes on, waiting for no more.
TEST_F(Terminal, TakesALineHandedOverByCtrlDThatAlmostFillsAChunk)
{
	std::string line(255, ' ');
	line.front() = '3';
	run_result r = run_program(
		program, {.input = line + "\x04", .in = tty, .out = tty, .err = off, .term = "xterm"});
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_TRUE(r.screen.starts_with(clear + prompt + line)) << r.screen;
	EXPECT_TRUE(r.screen.ends_with(rows_on_terminal)) << r.screen;
}

// A clearing of one byte, a form feed, that the terminal takes nothing of
// is a failed write, reported as any write that takes nothing: nothing is
// not all of one byte.
TEST_F(Terminal, ReportsAOneByteClearingThatTakesNothing)
{
	const std::string strace = TRIUNGHI_STRACE;
	if (auto why = no_injection_on_paths(strace))
		GTEST_SKIP() << *why;
	run_result r = run_program(
		strace, {.args = injecting("write", "retval=0:when=1", program, {}, "/dev/stdout"),
	             .input = "3\n",
	             .in = off,
	             .out = tty,
	             .err = off,
	             .term = "formfeed"});
	EXPECT_EQ(r.err, "triunghi: eroare la scriere\n");
	EXPECT_EQ(r.status, 1);
}

// A write to the terminal that fails, whichever it is, ends the program with
// a failure and its reason, though C's stdio reports a line whose flush
// failed on a terminal as written.  strace's fault injection makes the
// chosen write to standard output, the terminal, fail.
TEST_F(Terminal, ReportsAFailedWriteWhicheverItIs)
{
	const std::string strace = TRIUNGHI_STRACE;
	if (auto why = no_injection_on_paths(strace))
		GTEST_SKIP() << *why;
	struct {
		const char* what;
		std::vector<std::string> args;
		int write;  // which write to the terminal fails, from 1
		// Where the size comes from: typed once the prompt shows, or from a
		// pipe where no prompt will show: after a failed write, nothing more
		// is written.
		channel in;
	} const runs[] = {
		{"the help's first write", {"--help"}, 1, tty},
		{"the help's third write", {"--help"}, 3, tty},
		{"the version", {"--version"}, 1, tty},
		{"the clearing", {}, 1, off},
		{"the prompt", {}, 2, off},
		{"the listing's first row", {}, 3, tty},
		{"the listing's last line", {}, 8, tty},
	};
	// A write that takes nothing, as a full medium's or a FUSE file's may,
	// sets no reason; that one answers every write from there on, 400 of
	// them, so that writing again after it could not pass.
	struct {
		const char* name;
		std::string inject;
		std::string message;
	} const errors[] = {
		{"EIO", "error=EIO:when=", "triunghi: eroare la scriere: Input/output error\n"},
		{"ENOSPC", "error=ENOSPC:when=", "triunghi: eroare la scriere: No space left on device\n"},
		{"EPERM", "error=EPERM:when=", "triunghi: eroare la scriere: Operation not permitted\n"},
		{"nothing taken", "retval=0:when=", "triunghi: eroare la scriere\n"},
	};
	for (const auto& run : runs) {
		for (const auto& error : errors) {
			SCOPED_TRACE(run.what);
			SCOPED_TRACE(error.name);
			const std::string inject =
				error.inject + std::to_string(run.write) +
				(error.inject.starts_with("retval") ? ".." + std::to_string(run.write + 400) : "");
			run_result r = run_program(
				strace, {.args = injecting("write", inject, program, run.args, "/dev/stdout"),
			             .input = "3\n",
			             .in = run.in,
			             .out = tty,
			             .err = off,
			             .term = "xterm"});
			EXPECT_EQ(r.err, error.message);
			EXPECT_EQ(r.status, 1);
			EXPECT_EQ(r.signal, 0);
		}
	}
}

}  // namespace
