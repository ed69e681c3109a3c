// C's standard output and standard input as the dialogue uses them, each
// keeping the reason of its first failure at the moment it fails: a later
// call may change errno before anyone asks.
#pragma once

#include <streambuf>

namespace triunghi {

// Standard output through C's stdout, as std::cout has it, so that the two
// share one buffer: every character goes straight to stdio.
class stdout_buffer : public std::streambuf {
public:
	// The errno of the first write that failed, or 0.
	[[nodiscard]] int error() const { return error_; }

	// Keeps errno as the reason of a failed write, unless one is kept.
	void keep_error();

protected:
	int_type overflow(int_type c) override;
	std::streamsize xsputn(const char* text, std::streamsize count) override;
	int sync() override;

private:
	// On a terminal, stdio reports a chunk written in full when the flush
	// at its line end failed and dropped it: only the stream's error
	// indicator says so.
	void check_stdout();

	int error_ = 0;
};

// Standard input through C's stdin, read with the sgetc() and snextc() of a
// std::streambuf.  The character looked at is always given back to stdin,
// so that what the reader did not take stays for the next one, in a
// regular file too.
class stdin_input {
public:
	int sgetc();
	int snextc();

	[[nodiscard]] bool failed() const { return failed_; }
	// The errno of the read that failed, or 0.
	[[nodiscard]] int error() const { return error_; }

private:
	int get();

	bool failed_ = false;
	int error_ = 0;
};

}  // namespace triunghi
