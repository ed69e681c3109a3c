/*
 * Passes writes straight to C's stdout and takes input from C's stdin one character at a time.
 * Output failures gather in error_ through keep_error(), and sync() reports them. On input,
 * ferror() tells a failed read from a plain end.
 */
#include "stdio_streams.hpp"

#include <cerrno>
#include <cstdio>

namespace triunghi {

stdout_buffer::int_type stdout_buffer::overflow(int_type c)
{
	if (traits_type::eq_int_type(c, traits_type::eof()))
		return traits_type::not_eof(c);
	if (std::putc(c, stdout) == EOF) {
		keep_error();
		return traits_type::eof();
	}
	check_stdout();
	return c;
}

std::streamsize stdout_buffer::xsputn(const char* text, std::streamsize count)
{
	std::size_t put = std::fwrite(text, 1, static_cast<std::size_t>(count), stdout);
	if (put < static_cast<std::size_t>(count))
		keep_error();
	check_stdout();
	return static_cast<std::streamsize>(put);
}

int stdout_buffer::sync()
{
	// An earlier failure still counts when this flush succeeds, so lost output stays reported.
	if (std::fflush(stdout) == 0 && error_ == 0)
		return 0;
	keep_error();
	return -1;
}

void stdout_buffer::keep_error()
{
	// EIO replaces an errno of 0, because 0 in error_ means no failure.
	if (error_ == 0)
		error_ = errno != 0 ? errno : EIO;
}

void stdout_buffer::check_stdout()
{
	if (std::ferror(stdout) != 0)
		keep_error();
}

int stdin_input::get()
{
	int c = std::getc(stdin);
	if (c == EOF && !failed_ && std::ferror(stdin) != 0) {
		failed_ = true;
		error_ = errno;
	}
	return c;
}

int stdin_input::sgetc()
{
	int c = get();
	// The one character just read always goes back.
	if (c != EOF)
		static_cast<void>(std::ungetc(c, stdin));
	return c == EOF ? -1 : c;
}

int stdin_input::snextc()
{
	// Returns at the end, since sgetc() would read stdin again.
	if (get() == EOF)
		return -1;
	return sgetc();
}

}  // namespace triunghi
