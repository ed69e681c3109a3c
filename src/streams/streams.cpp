/*
 * Collects output and input in buffers over numbered handles. Insertions go through put(), and
 * flush() hands the held bytes to write_to(); sgetc() refills from read_from() once its chunk is
 * used up. A failed write or an ended input stays so: later calls transfer nothing more.
 */
#include "streams.hpp"

#include "handles.hpp"

namespace triunghi {

void output_stream::put(char c)
{
	if (held_ == sizeof buffer_)
		flush();
	buffer_[held_++] = c;
}

void output_stream::put_newline()
{
	for (const char* c = newline_; *c != '\0'; ++c)
		put(*c);
}

output_stream& output_stream::operator<<(const char* text)
{
	for (; *text != '\0'; ++text) {
		if (*text == '\n')
			put_newline();
		else
			put(*text);
	}
	return *this;
}

output_stream& output_stream::operator<<(std::int32_t number)
{
	// Unsigned, so that the most negative number has a magnitude too.
	auto magnitude = static_cast<std::uint32_t>(number);
	if (number < 0) {
		put('-');
		// Wraps modulo 2^32: for -5, 0 - 4294967291 gives 5.
		magnitude = 0U - magnitude;
	}
	char digits[10];  // NOLINT(modernize-avoid-c-arrays)
	int count = 0;
	do {
		digits[count++] = static_cast<char>('0' + magnitude % 10U);
		magnitude /= 10U;
	} while (magnitude != 0U);
	while (count > 0)
		put(digits[--count]);
	return *this;
}

output_stream& output_stream::operator<<(line_end_t /*unused*/)
{
	put_newline();
	flush();
	return *this;
}

bool output_stream::flush()
{
	std::uint16_t count = held_;
	// Emptied even when the write fails or is skipped, so that put() has room after calling this;
	// those bytes are dropped.
	held_ = 0;
	if (failed_ || count == 0)
		return !failed_;
	transfer t = write_to(handle_, buffer_, count);
	if (t.error != 0 || t.count < count)
		fail(t.error);
	return !failed_;
}

void output_stream::fail(int error)
{
	if (!failed_)
		error_ = error;
	failed_ = true;
}

int input_buffer::sgetc()
{
	while (at_ == held_) {
		if (ended_)
			return -1;
		transfer t = read_from(handle_, buffer_, sizeof buffer_);
		at_ = 0;
		held_ = 0;
		if (t.error != 0) {
			failed_ = true;
			error_ = t.error;
		}
		if (t.error != 0 || t.count == 0) {
			ended_ = true;
			return -1;
		}
		last_ = buffer_[t.count - 1];
		held_ = static_cast<std::uint16_t>(t.count);
	}
	// Unsigned, so that byte 0xFF gives 255, not the end's -1.
	return static_cast<unsigned char>(buffer_[at_]);
}

int input_buffer::snextc()
{
	// at_ must not pass held_, or sgetc() would miss the refill.
	if (at_ < held_)
		++at_;
	return sgetc();
}

}  // namespace triunghi
