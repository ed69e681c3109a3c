// The streams every platform writes and reads through, here over the
// POSIX system's handles: pipes and descriptors that fail, so that each
// state of the reader and the writer shows in what crosses the descriptor;
// and over a system of the test's own, whose writes fail as it is told.
#include "streams.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "posix_system.hpp"

namespace {

using triunghi::input_buffer;
using triunghi::line_end;
using triunghi::output_stream;
using triunghi::transfer;

triunghi::posix_system posix;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

struct pipe_ends {
	int read = -1;
	int write = -1;
	pipe_ends()
	{
		int fds[2];
		EXPECT_EQ(pipe(fds), 0);
		read = fds[0];
		write = fds[1];
	}
	~pipe_ends()
	{
		close_write();
		if (read >= 0)
			close(read);
	}
	pipe_ends(const pipe_ends&) = delete;
	pipe_ends& operator=(const pipe_ends&) = delete;
	pipe_ends(pipe_ends&&) = delete;
	pipe_ends& operator=(pipe_ends&&) = delete;

	void close_write()
	{
		if (write >= 0)
			close(write);
		write = -1;
	}
	void put(const std::string& bytes) const
	{
		ASSERT_EQ(::write(write, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
	}
	// What has crossed so far, without waiting for more.
	[[nodiscard]] std::string taken() const
	{
		std::string all;
		fcntl(read, F_SETFL, O_NONBLOCK);
		char block[512];
		for (ssize_t n; (n = ::read(read, block, sizeof block)) > 0;)
			all.append(block, static_cast<std::size_t>(n));
		return all;
	}
};

auto handle(int fd)
{
	return static_cast<std::uint16_t>(fd);
}

// Text, numbers and line ends, in the platform's line end; nothing crosses
// before a line end or a flush, and each line end sends its line.
TEST(OutputStream, WritesTextAndNumbersAndSendsEachLineAtItsEnd)
{
	for (const char* line_end_bytes : {"\n", "\r\n"}) {
		SCOPED_TRACE(line_end_bytes);
		const std::string nl = line_end_bytes;
		pipe_ends p;
		output_stream out(posix, handle(p.write), line_end_bytes);
		out << "a\nb " << std::int32_t{-2147483647 - 1} << " " << std::int32_t{0} << " "
			<< std::int16_t{48} << std::int32_t{2147483647} << " " << std::int16_t{-24310};
		EXPECT_EQ(p.taken(), "");
		out << line_end;
		EXPECT_EQ(
			p.taken(),
			std::string("a").append(nl).append("b -2147483648 0 482147483647 -24310").append(nl));
		out << "x";
		EXPECT_TRUE(out.flush());
		EXPECT_EQ(p.taken(), "x");
		EXPECT_TRUE(out.flush());
		EXPECT_EQ(p.taken(), "");
	}
}

// More than a buffer of text before a line end goes out whole, in order.
TEST(OutputStream, SendsALongLineWhole)
{
	pipe_ends p;
	output_stream out(posix, handle(p.write), "\n");
	std::string line(1000, 'x');
	for (std::size_t k = 0; k < line.size(); k += 7)
		line[k] = static_cast<char>('a' + (k % 26));
	out << line.c_str() << line_end;
	EXPECT_EQ(p.taken(), line + "\n");
}

// A system whose writes fail with the errors it is given, one a write,
// and then take all.
struct failing_system {
	std::vector<int> errors;
	std::string written;

	transfer write_to(std::uint16_t /*handle*/, const char* bytes, std::size_t count)
	{
		if (!errors.empty()) {
			const int error = errors.front();
			errors.erase(errors.begin());
			return {0, error};
		}
		written.append(bytes, count);
		return {count, 0};
	}
	static transfer read_from(std::uint16_t /*handle*/, char* /*bytes*/, std::size_t /*count*/)
	{
		return {0, 0};
	}
};
static_assert(triunghi::handles<failing_system>);

// The first failure is kept, with its reason, and nothing more is written.
TEST(OutputStream, KeepsTheFirstFailureAndWritesNothingAfter)
{
	output_stream closed(posix, handle(-1), "\n");
	closed << "x" << line_end;
	EXPECT_FALSE(closed.flush());
	EXPECT_EQ(closed.error(), EBADF);

	failing_system failing{{ENOSPC, EIO}, {}};
	output_stream out(failing, 1, "\n");
	out << "x" << line_end;
	out << "y" << line_end;
	EXPECT_FALSE(out.flush());
	EXPECT_EQ(out.error(), ENOSPC);
	EXPECT_EQ(failing.written, "");
	EXPECT_EQ(failing.errors, std::vector<int>{EIO}) << "a write was tried after the failure";
}

// Bytes written as they are keep their NULs and line feeds, whatever the
// line end, and go out with what follows them.
TEST(OutputStream, WritesBytesAsTheyAre)
{
	failing_system sink;
	output_stream out(sink, 1, "\r\n");
	const char bytes[] = {'\x1b', '[', 'J', '\0', '\n', 'z'};
	out.write(bytes, sizeof bytes);
	EXPECT_EQ(sink.written, "");
	out << "p\n";
	EXPECT_TRUE(out.flush());
	EXPECT_EQ(sink.written, std::string(bytes, sizeof bytes) + "p\r\n");
}

// The reader's states: a character looked at stays until moved past; a
// chunk is read only when the last is used up; the end stays the end.
TEST(InputBuffer, LooksAtACharacterUntilMovedPastAndReadsAChunkAtATime)
{
	pipe_ends p;
	p.put("12\n");
	input_buffer in(posix, handle(p.read));
	EXPECT_EQ(in.sgetc(), '1');
	EXPECT_EQ(in.sgetc(), '1');
	EXPECT_EQ(in.unread(), 3U);
	EXPECT_EQ(in.snextc(), '2');
	EXPECT_EQ(in.snextc(), '\n');
	EXPECT_TRUE(in.echo_ended_line());
	EXPECT_EQ(in.unread(), 1U);
	p.put("x");
	EXPECT_EQ(in.snextc(), 'x');
	EXPECT_FALSE(in.echo_ended_line());
	p.close_write();
	EXPECT_EQ(in.snextc(), -1);
	EXPECT_EQ(in.unread(), 0U);
	EXPECT_EQ(in.snextc(), -1);
	EXPECT_EQ(in.sgetc(), -1);
	EXPECT_FALSE(in.failed());
	EXPECT_EQ(in.unread(), 0U);
}

// Once at the end, the reader reads no more: a file that grows after it,
// like a terminal typed on after Ctrl-D, is the next reader's.
TEST(InputBuffer, StaysAtTheEnd)
{
	char name[] = "/tmp/triunghi-streams-XXXXXX";
	int fd = mkstemp(name);
	ASSERT_GE(fd, 0);
	unlink(name);
	ASSERT_EQ(write(fd, "7", 1), 1);
	ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
	input_buffer in(posix, handle(fd));
	EXPECT_EQ(in.sgetc(), '7');
	EXPECT_EQ(in.snextc(), -1);
	EXPECT_EQ(in.unread(), 0U);
	ASSERT_EQ(pwrite(fd, "8", 1, 1), 1);
	EXPECT_EQ(in.sgetc(), -1);
	EXPECT_EQ(in.snextc(), -1);
	EXPECT_EQ(in.unread(), 0U);
	char next = '\0';
	EXPECT_EQ(read(fd, &next, 1), 1);
	EXPECT_EQ(next, '8');
	close(fd);
}

TEST(InputBuffer, TellsAFailedReadFromTheEnd)
{
	int directory = open("/", O_RDONLY | O_DIRECTORY);
	ASSERT_GE(directory, 0);
	input_buffer in(posix, handle(directory));
	EXPECT_EQ(in.sgetc(), -1);
	EXPECT_TRUE(in.failed());
	EXPECT_EQ(in.error(), EISDIR);
	EXPECT_EQ(in.snextc(), -1);
	close(directory);

	pipe_ends p;
	p.close_write();
	input_buffer ended(posix, handle(p.read));
	EXPECT_EQ(ended.sgetc(), -1);
	EXPECT_FALSE(ended.failed());
	EXPECT_EQ(ended.error(), 0);
}

// finish_line takes the rest of a line that filled whole chunks, and stops
// at a chunk that did not fill the buffer: one a terminal ended with
// Ctrl-D, or the line's last.
TEST(InputBuffer, FinishesALineLongerThanAChunk)
{
	struct {
		const char* what;
		std::string first;   // what the first read takes
		std::string second;  // then what the second would
		bool ends_line;
	} const lines[] = {
		{"a chunk that is the whole line", "3\n", "next\n", true},
		{"a line ended by Ctrl-D", "3", "next\n", false},
		{"a line of a chunk and more", "3" + std::string(triunghi::chunk_size - 1, ' '),
	     std::string(44, 'x') + "\n", true},
	};
	for (const auto& l : lines) {
		SCOPED_TRACE(l.what);
		pipe_ends p;
		p.put(l.first);
		input_buffer in(posix, handle(p.read));
		EXPECT_EQ(in.sgetc(), '3');
		p.put(l.second);
		in.finish_line();
		EXPECT_EQ(in.echo_ended_line(), l.ends_line);
		EXPECT_EQ(in.unread(), 0U);
		// What is left is the next reader's.
		const std::string left = l.first.size() == triunghi::chunk_size ? "" : l.second;
		EXPECT_EQ(p.taken(), left);
	}
}

}  // namespace
