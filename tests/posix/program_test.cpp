// The built program as its users meet it: bytes in, bytes and a status out.
#include <gtest/gtest.h>

#include "cases.hpp"
#include "file_text.hpp"
#include "oracle.hpp"
#include "process.hpp"
#include "texts.hpp"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const std::string program = TRIUNGHI_BINARY;
const std::string prompt = triunghi::texts::prompt;
// The message for a size above the largest, as the program states it.
const std::string too_large =
	std::string(triunghi::texts::message_prefix) + triunghi::texts::too_large + "\n";
// The largest size, and the smallest above it, typed.
const std::string largest_typed = std::to_string(triunghi::max_size) + "\n";
const std::string above_largest_typed = std::to_string(triunghi::max_size + 1) + "\n";

// What a run that reads n writes to standard output off the terminal.
std::string prompted_listing(int n)
{
	return prompt + listing(n);
}

// Whatever the case, a diagnostic is one line in one write.
void expect_outcome(const run_result& r, const std::string& out, const std::string& err, int status)
{
	EXPECT_EQ(r.out, out);
	EXPECT_EQ(r.err, err);
	EXPECT_LE(r.err_writes.size(), 1U);
	EXPECT_EQ(r.status, status);
	EXPECT_EQ(r.signal, 0);
}

TEST(Program, SizeFiveInFull)
{
	run_result r = run_program(program, {.input = "5\n"});
	expect_outcome(r,
	               prompt +
	                   "1  \n"
	                   "1  1  \n"
	                   "1  2  1  \n"
	                   "1  3  3  1  \n"
	                   "1  4  6  4  1  \n"
	                   "1=Fibo(1)\n"
	                   "1=Fibo(2)\n"
	                   "2=Fibo(3)\n"
	                   "3=Fibo(4)\n"
	                   "5=Fibo(5)\n",
	               "", 0);
}

// The README's example session is what the program writes, its words and
// its listing: the size typed at the prompt, as a terminal echoes it, is
// the input.  It is the one statement of the program's words apart from
// the program's own texts.
TEST(Program, WritesTheReadmesExample)
{
	std::ifstream readme(TRIUNGHI_PROJECT_README);
	std::string session;
	bool in_example = false;
	for (std::string line; std::getline(readme, line);) {
		if (line == "$ triunghi")
			in_example = true;
		else if (in_example && line.starts_with("```"))
			break;
		else if (in_example)
			session += line + "\n";
	}
	const std::size_t typed_at = session.find_first_of("0123456789");
	const std::size_t line_end = session.find('\n');
	ASSERT_LT(typed_at, line_end) << "the README's example types no size:\n" << session;
	const std::string typed = session.substr(typed_at, line_end + 1 - typed_at);
	run_result r = run_program(program, {.input = typed});
	expect_outcome(r, session.erase(typed_at, typed.size()), "", 0);
}

// A line of a manual page's example as its reader sees it: "\ " a blank,
// "\-" a minus; what is typed stands between "\fB" and "\fP".
struct example_line {
	std::string shown;
	std::string typed;
};

example_line as_read(std::string line)
{
	for (const auto& [from, to] : {std::pair{"\\ ", " "}, {"\\-", "-"}})
		for (std::size_t at; (at = line.find(from)) != std::string::npos;)
			line.replace(at, std::string(from).size(), to);
	example_line read;
	for (std::size_t at = 0; at < line.size();) {
		const std::size_t bold = line.find("\\fB", at);
		read.shown += line.substr(at, bold - at);
		if (bold == std::string::npos)
			break;
		const std::size_t end = line.find("\\fP", bold);
		read.typed += line.substr(bold + 3, end - bold - 3);
		at = end == std::string::npos ? line.size() : end + 3;
	}
	return read;
}

// The example sessions of a manual page's source: each .EX block's lines.
std::vector<std::vector<std::string>> examples_of(const std::string& page)
{
	std::ifstream source(page);
	std::vector<std::vector<std::string>> examples;
	bool inside = false;
	for (std::string line; std::getline(source, line);) {
		if (line == ".EX")
			examples.emplace_back();
		if (line == ".EX" || line == ".EE")
			inside = line == ".EX";
		else if (inside)
			examples.back().push_back(line);
	}
	return examples;
}

// The run of an example's command: "triunghi", with what is typed as its
// input, or "triunghi < FILE", with a file an earlier "echo N > FILE" made;
// none for the echo, and a failure for any other command.
std::optional<launch> command_run(const std::string& typed,
                                  std::map<std::string, std::string>& files)
{
	std::istringstream words(typed);
	const std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
	if (command == std::vector<std::string>{"triunghi"})
		return launch{};
	if (command.size() == 4 && command[0] == "echo" && command[2] == ">") {
		files[command[3]] = command[1] + "\n";
		return std::nullopt;
	}
	if (command.size() == 3 && command[0] == "triunghi" && command[1] == "<" &&
	    files.contains(command[2]))
		return launch{.input = files[command[2]]};
	ADD_FAILURE() << "an example the test cannot run: " << typed;
	return std::nullopt;
}

// One example session: each command's run writes the lines after it.
void expect_session(const std::vector<std::string>& lines,
                    std::map<std::string, std::string>& files)
{
	std::optional<launch> run;
	std::string expected;
	auto check = [&] {
		if (run)
			expect_outcome(run_program(program, *run), expected, "", 0);
		expected.clear();
	};
	for (const std::string& line : lines) {
		const example_line read = as_read(line);
		if (read.shown.starts_with("$ ")) {
			check();
			run = command_run(read.typed, files);
		} else if (!run) {
			ADD_FAILURE() << "output with no command: " << line;
			return;
		} else {
			// The line end after what is typed is the terminal's echo.
			run->input += read.typed.empty() ? "" : read.typed + "\n";
			expected += read.typed.empty() ? read.shown + "\n" : read.shown;
		}
	}
	check();
}

// Each example session of both manual pages is what the program writes,
// command by command.  An example of a command the test cannot run fails,
// so that no example goes unchecked.
TEST(Program, WritesTheManualsExamples)
{
	for (const char* page : {"triunghi.1.in", "triunghi.ro.1.in"}) {
		SCOPED_TRACE(page);
		const auto examples = examples_of(std::string(TRIUNGHI_DOCS "/") + page);
		ASSERT_EQ(examples.size(), 2U) << "the page's examples are not the two the test knows";
		std::map<std::string, std::string> files;
		for (const auto& lines : examples)
			expect_session(lines, files);
	}
}

TEST(Program, FollowsTheTableOfCases)
{
	for (const program_case& c : read_program_cases(TRIUNGHI_CASES)) {
		SCOPED_TRACE(c.format);
		run_result r = run_program(program, {.input = c.input});
		if (c.size >= 0)
			expect_outcome(r, prompted_listing(c.size), "", c.status);
		else
			expect_outcome(r, prompt, c.message + "\n", c.status);
	}
}

// The help and the version, byte for byte, as the build makes them from
// tests/texts/: the version of project(), the copyright line of LICENSE,
// the terms.
TEST(Program, AnswersOnlyASoleExactOption)
{
	const std::string help = file_text(TRIUNGHI_TEXTS "/help-posix.txt");
	const std::string version = file_text(TRIUNGHI_VERSION_TEXT);
	ASSERT_FALSE(help.empty());
	ASSERT_FALSE(version.empty());
	struct {
		std::vector<std::string> args;
		std::string out;
	} const command_lines[] = {
		{{"--help"}, help},
		{{"--version"}, version},
		{{"--help", "x"}, prompted_listing(5)},
		{{"x", "--help"}, prompted_listing(5)},
		{{"--version", "--help"}, prompted_listing(5)},
		{{"-h"}, prompted_listing(5)},
		{{"--hel"}, prompted_listing(5)},
		// A name one letter off, at its end, is another argument.
		{{"--hela"}, prompted_listing(5)},
		{{"--helo"}, prompted_listing(5)},
		{{"--versiom"}, prompted_listing(5)},
		{{"--versio"}, prompted_listing(5)},
		{{"--versionn"}, prompted_listing(5)},
		{{"--help="}, prompted_listing(5)},
		{{"--"}, prompted_listing(5)},
		{{"5"}, prompted_listing(5)},
		{{"--bogus"}, prompted_listing(5)},
		{{"/?"}, prompted_listing(5)},  // DOS and Windows take it for --help; Linux does not
		{{""}, prompted_listing(5)},
	};
	for (const auto& c : command_lines) {
		SCOPED_TRACE(testing::PrintToString(c.args));
		expect_outcome(run_program(program, {.args = c.args, .input = "5\n"}), c.out, "", 0);
	}
}

TEST(Program, HelpIsPlainAsciiWithinEightyColumns)
{
	std::string help = run_program(program, {.args = {"--help"}}).out;
	EXPECT_EQ(help.rfind("Utilizare: triunghi\n", 0), 0U);
	EXPECT_NE(help.find("triunghi --version\n"), std::string::npos);
	EXPECT_NE(help.find("man triunghi"), std::string::npos);
	std::size_t column = 0;
	for (char c : help) {
		EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << int(c);
		column = c == '\n' ? 0 : column + 1;
		EXPECT_LE(column, 80U);
	}
	EXPECT_EQ(help.back(), '\n');
}

// The lines of a text from the one that starts with first up to the next
// empty line.
std::vector<std::string> section(const std::string& text, const std::string& first)
{
	std::vector<std::string> lines;
	std::istringstream in(text.substr(text.find(first)));
	for (std::string line; std::getline(in, line) && !line.empty();)
		lines.push_back(line);
	return lines;
}

// What a user relies on in the help: every option it names is answered,
// the usage lines and the list of options name the same ones, and the
// largest size and the exit statuses are the program's and the README's.
TEST(Program, HelpStatesWhatTheProgramDoes)
{
	std::string help = run_program(program, {.args = {"--help"}}).out;

	std::set<std::string> in_usage;
	for (const std::string& line : section(help, "Utilizare:")) {
		std::istringstream words(line.substr(line.find("triunghi") + 8));
		for (std::string word; words >> word;)
			in_usage.insert(word);
	}
	std::set<std::string> in_list;
	for (const std::string& line : section(help, "Optiuni:"))
		if (line.starts_with("  --"))
			in_list.insert(line.substr(2, line.find(' ', 2) - 2));
	EXPECT_EQ(in_usage, (std::set<std::string>{"--help", "--version"}));
	EXPECT_EQ(in_list, in_usage);
	for (const std::string& option : in_usage) {
		SCOPED_TRACE(option);
		// Each option listed writes something of its own, not the dialogue,
		// with nothing on standard error, and succeeds.
		run_result r = run_program(program, {.args = {option}, .input = "5\n"});
		EXPECT_FALSE(r.out.empty());
		EXPECT_EQ(r.out.find(prompt), std::string::npos);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.status, 0);
		EXPECT_EQ(r.signal, 0);
	}

	const std::string largest = std::to_string(triunghi::max_size);
	EXPECT_NE(help.find("Marimea cea mai mare este " + largest + ";"), std::string::npos);
	EXPECT_NE(help.find("marime peste " + largest + ","), std::string::npos);

	std::set<std::string> statuses;
	for (const std::string& line : section(help, "Stari de iesire:"))
		if (line.starts_with("  "))
			statuses.insert(line.substr(2, line.find(' ', 2) - 2));
	// The last column of the README's table of exit statuses.
	std::ifstream readme(TRIUNGHI_PROJECT_README);
	std::set<std::string> in_readme;
	bool in_table = false;
	for (std::string line; std::getline(readme, line);) {
		if (line.starts_with("| What happens |"))
			in_table = true;
		else if (in_table && !line.starts_with("| "))
			break;
		else if (in_table && !line.starts_with("| ---"))
			in_readme.insert(line.substr(line.rfind("| ") + 2, line.size() - line.rfind("| ") - 4));
	}
	EXPECT_FALSE(statuses.empty());
	EXPECT_EQ(statuses, in_readme);
}

// From a regular file, what follows the number stays for the next reader of
// the same open file, as a shell script's next command.
TEST(Program, LeavesTheRestOfAFileToTheNextReader)
{
	struct {
		std::string input;
		int size;
		std::string rest;
	} const cases[] = {
		{"3 abc\nrest", 3, " abc\nrest"},
		{"3\n", 3, "\n"},
		{"3", 3, ""},
		{"0x13q...", 19, "q..."},
		{std::string("\n\n  +2\n").append(10000, 'x'), 2, std::string("\n").append(10000, 'x')},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.input.substr(0, 20));
		run_result r = run_program(program, {.input = c.input, .in = channel::file});
		expect_outcome(r, prompted_listing(c.size), "", 0);
		EXPECT_EQ(r.unread, c.rest);
	}
}

TEST(Program, ReportsAFailedWrite)
{
	struct {
		channel out;
		std::vector<std::string> args;
		std::string reason;
	} const cases[] = {
		{channel::dev_full, {}, "No space left on device"},
		{channel::closed, {}, "Bad file descriptor"},
		{channel::dev_full, {"--help"}, "No space left on device"},
		{channel::dev_full, {"--version"}, "No space left on device"},
		{channel::closed, {"--version"}, "Bad file descriptor"},
	};
	for (const auto& c : cases) {
		for (const char* input : {"5\n", "0\n"}) {
			SCOPED_TRACE(c.reason + " " + testing::PrintToString(c.args) + " " + input);
			run_result r = run_program(program, {.args = c.args, .input = input, .out = c.out});
			expect_outcome(r, "", "triunghi: eroare la scriere: " + c.reason + "\n", 1);
		}
	}
	// A size refused is the failure told, whatever became of the prompt.
	run_result r = run_program(program, {.input = above_largest_typed, .out = channel::closed});
	expect_outcome(r, "", too_large, 1);
}

// A write that fails part-way leaves what went before it, and no more: the
// output goes out in buffers of 256 bytes, the listing a line at a time.
// A write that takes nothing, as a full medium's may, is a failure too,
// told without a reason, and not made again: a second try would take it
// all.  strace's fault injection makes the chosen write fail.
TEST(Program, KeepsWhatWentBeforeAFailedWrite)
{
	const std::string strace = TRIUNGHI_STRACE;
	if (strace.empty())
		GTEST_SKIP() << "strace is not installed";
	const std::string help = file_text(TRIUNGHI_TEXTS "/help-posix.txt");
	const std::string full = "triunghi: eroare la scriere: No space left on device\n";
	const std::string nothing = "triunghi: eroare la scriere\n";
	struct {
		const char* what;
		std::vector<std::string> args;
		std::string inject;
		std::string kept;
		std::string message;
	} const cases[] = {
		// clang-format off
		{"--help, its second buffer refused", {"--help"}, "error=ENOSPC:when=2", help.substr(0, 256), full},
		{"--help, nothing of its second buffer taken", {"--help"}, "retval=0:when=2", help.substr(0, 256), nothing},
		{"nothing of the prompt taken", {}, "retval=0:when=1", "", nothing},
		{"nothing of the first row taken", {}, "retval=0:when=2", prompt, nothing},
		{"nothing of the second row taken", {}, "retval=0:when=3", prompt + "1  \n", nothing},
		// clang-format on
	};
	for (const auto& c : cases) {
		for (channel out : {channel::file, channel::captured}) {
			SCOPED_TRACE(std::string(c.what) + (out == channel::file ? ", a file" : ", a pipe"));
			run_result r =
				run_program(strace, {.args = injecting("write", c.inject, program, c.args),
			                         .input = "5\n",
			                         .out = out});
			EXPECT_EQ(r.out, c.kept);
			EXPECT_EQ(r.err, c.message);
			EXPECT_EQ(r.status, 1);
		}
	}
}

TEST(Program, ReportsAFailedRead)
{
	struct {
		channel in;
		std::string reason;
	} const cases[] = {
		{channel::directory, "Is a directory"},
		{channel::closed, "Bad file descriptor"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.reason);
		run_result r = run_program(program, {.in = c.in});
		expect_outcome(r, prompt, "triunghi: eroare la citire: " + c.reason + "\n", 1);
	}
}

TEST(Program, OutputClosedEarlyEndsItBySigpipeUnlessIgnored)
{
	run_result r = run_program(program, {.input = largest_typed, .out = channel::broken});
	EXPECT_EQ(r.signal, SIGPIPE);
	EXPECT_EQ(r.err, "");

	r = run_program(program,
	                {.input = largest_typed, .out = channel::broken, .sigpipe_ignored = true});
	expect_outcome(r, "", "triunghi: eroare la scriere: Broken pipe\n", 1);
}

// A terminal that takes no output fails the clearing and the prompt with
// EAGAIN; the program must give up on them and end, not spin.
TEST(Program, EndsOnATerminalThatTakesNoOutput)
{
	if (const std::optional<std::string> why = no_terminal())
		GTEST_SKIP() << *why;
	run_result r = run_program(program, {.input = "3\n", .out = channel::stopped, .term = "xterm"});
	expect_outcome(r, "", "triunghi: eroare la scriere: Resource temporarily unavailable\n", 1);
}

// `triunghi 2>&1 | tee log`: a message in the very pipe that took the prompt
// starts a line of its own there, and the rows stay beside the prompt, as
// they do in a pipe of their own.
TEST(Program, StartsAMessageOnALineOfItsOwnInThePipeOfThePrompt)
{
	struct {
		std::string input;
		std::string out;
		int status;
	} const runs[] = {
		{above_largest_typed, prompt + "\n" + too_large, 1},
		{"abc\n", prompt + "\ntriunghi: se astepta un numar intreg\n", 1},
		{"3\n", prompted_listing(3), 0},
	};
	for (const auto& run : runs) {
		SCOPED_TRACE(run.input);
		run_result r = run_program(program, {.input = run.input, .err = channel::joined});
		EXPECT_EQ(r.out, run.out);
		EXPECT_EQ(r.status, run.status);
	}
}

// Standard output and standard error on two files of one filesystem, in
// either order of their inode numbers, on two pipes, or on a pipe and a
// socket, are apart: a message there starts where its file starts.
TEST(Program, KeepsAMessageApartFromTheOutputOnAnotherFileOrPipe)
{
	struct {
		const char* what;
		channel out;
		channel err;
		bool output_inode_lower;
	} const pairs[] = {
		{"files, output's the lower inode", channel::file, channel::file, true},
		{"files, error's the lower inode", channel::file, channel::file, false},
		{"pipes", channel::captured, channel::pipe, true},
		{"a pipe and a socket", channel::captured, channel::captured, true},
	};
	for (const auto& pair : pairs) {
		SCOPED_TRACE(pair.what);
		launch how{.input = above_largest_typed,
		           .out = pair.out,
		           .err = pair.err,
		           .output_inode_lower = pair.output_inode_lower};
		run_result r = run_program(program, how);
		EXPECT_EQ(r.out, prompt);
		EXPECT_EQ(r.err, too_large);
		EXPECT_EQ(r.status, 1);
		how.input = "3\n";
		r = run_program(program, how);
		EXPECT_EQ(r.out, prompted_listing(3));
		EXPECT_EQ(r.err, "");
	}
}

// Two files on two filesystems may have one inode number, as the first
// file of each fresh tmpfs has: they are still two files, whichever
// filesystem has the lower device number.  The test mounts them in a
// namespace of its own; where it cannot (a chroot, or a container, refuses
// user namespaces), or the kernel numbers the inodes of all tmpfs mounts
// together, it skips and says why.
TEST(Program, KeepsAMessageApartFromTheOutputOnAnotherFilesystem)
{
	// $0 the program, $1 standard output's folder, $2 standard error's, $3
	// the one mounted first, $4 a size above the largest.
	const std::string script = R"sh(unshare -Urm true || exit 77
		unshare -Urm sh -c '
		other=$1; [ "$3" = "$1" ] && other=$2
		mount -t tmpfs none "$3" && mount -t tmpfs none "$other" || exit 77
		echo "$4" | "$0" >"$1/out" 2>"$2/err"; s=$?
		[ "$(stat -c %i "$1/out")" = "$(stat -c %i "$2/err")" ] || exit 77
		cat "$1/out"; cat "$2/err" >&2; exit $s' "$0" "$@")sh";
	const std::string above_largest = std::to_string(triunghi::max_size + 1);
	const char* tmpdir = std::getenv("TMPDIR");
	const std::string base = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
	std::string folders[2];
	for (std::string& folder : folders) {
		std::string name = base + "/triunghi-mount-XXXXXX";
		ASSERT_NE(mkdtemp(name.data()), nullptr);
		folder = name;
	}
	std::optional<std::string> skipped;
	for (const std::string& first : folders) {
		SCOPED_TRACE(first == folders[0] ? "output's mounted first" : "error's mounted first");
		run_result r = run_program("/bin/sh", {.args = {"-c", script, program, folders[0],
		                                                folders[1], first, above_largest}});
		if (r.status == 77) {
			skipped = r.err;
			break;
		}
		expect_outcome(r, prompt, too_large, 1);
	}
	for (const std::string& folder : folders)
		rmdir(folder.c_str());
	if (skipped)
		GTEST_SKIP() << "no user namespace (a chroot or a container refuses it), no tmpfs of its "
						"own, or none that numbers its inodes from 1: "
					 << *skipped;
}

}  // namespace
