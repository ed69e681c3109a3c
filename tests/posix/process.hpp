// Starts a program the way a user's shell would, with given bytes on
// standard input or typed at a pseudo-terminal, and collects all it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where a standard stream of the program goes.
enum class channel : std::uint8_t {
	captured,   // a pipe (standard error: a socket that keeps each write apart)
	terminal,   // the pseudo-terminal
	dev_full,   // /dev/full: every write fails with ENOSPC
	closed,     // no descriptor at all
	directory,  // a directory opened for reading: every read fails with EISDIR
	broken,     // a pipe whose reader is gone before the program writes
	stopped,    // a terminal that takes no more output, opened non-blocking
	file,       // a regular file: holding the input, or of its own for an output
	joined,     // the very pipe of standard output, as 2>&1 (standard error only)
	pipe,       // a pipe, for standard error too, whose writes run together
};

struct launch {
	std::vector<std::string> args{};
	// What standard input holds; on the terminal it is typed once the
	// prompt has shown.
	std::string input{};
	channel in = channel::captured;
	channel out = channel::captured;
	channel err = channel::captured;
	std::optional<std::string> term{};  // TERM for the program, or none
	// More variables, NAME=value, set before TERM.
	std::vector<std::string> variables{};
	bool sigpipe_ignored = false;  // else SIGPIPE has its default action
	// With both outputs on files: whether standard output's file has the
	// lower inode number of the two, so that both orders can be tried.
	bool output_inode_lower = true;
};

struct run_result {
	std::string out;                      // standard output, when a pipe or a file
	std::string err;                      // standard error, when a pipe or a file
	std::vector<std::string> err_writes;  // the same, one entry per write
	std::string screen;                   // all the terminal showed
	std::string unread;                   // what a file of input holds after the run
	int status = -1;                      // the exit status, or -1
	int signal = 0;                       // the signal that ended it, or 0
};

run_result run_program(const std::string& path, const launch& how);

// The arguments that run program, then args, under strace with a fault
// injected into the calls named call: inject is what follows
// "inject=CALL:" (error=EIO:when=2, retval=0:when=1..401).  Only the calls
// on path are traced where path is given.  strace's own report goes
// nowhere, and LeakSanitizer, which cannot work under ptrace, is off for
// the program.
std::vector<std::string> injecting(const std::string& call, const std::string& inject,
                                   const std::string& program,
                                   const std::vector<std::string>& args = {},
                                   const std::string& path = "");

// Why strace, given by its path (empty when it is not installed), cannot
// inject faults on the calls on a path here, or nothing when it can: it
// finds which descriptors name the path through /proc, which a bare chroot
// may not have mounted.
std::optional<std::string> no_injection_on_paths(const std::string& strace);

// Why no pseudo-terminal can be opened here (a chroot without /dev/pts, a
// container without ptys), or nothing when one can.
std::optional<std::string> no_terminal();
