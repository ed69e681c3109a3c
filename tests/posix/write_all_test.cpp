#include "write_all.hpp"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace {

// A descriptor that follows a script: each call takes what the next entry
// says, a count of bytes or an errno, and then fails with EIO for good.
struct scripted_descriptor {
	struct step {
		ssize_t taken;
		int error;
	};
	std::vector<step> script;
	std::string written{};
	std::size_t calls = 0;

	ssize_t operator()(const char* p, std::size_t n)
	{
		step s = calls < script.size() ? script[calls] : step{-1, EIO};
		++calls;
		if (s.taken < 0) {
			errno = s.error;
			return -1;
		}
		std::size_t taken = std::min(n, static_cast<std::size_t>(s.taken));
		written.append(p, taken);
		return static_cast<ssize_t>(taken);
	}
};

TEST(WriteAll, GoesOnAfterAShortWriteOrAnInterruption)
{
	scripted_descriptor d{{{3, 0}, {-1, EINTR}, {1, 0}, {100, 0}}};
	EXPECT_TRUE(triunghi::write_all(std::ref(d), "\033[H\033[2J"));
	EXPECT_EQ(d.written, "\033[H\033[2J");
	EXPECT_EQ(d.calls, 4U);
}

TEST(WriteAll, GivesUpAtOnceOnAnyOtherFailure)
{
	// EPERM stands below EINTR, EAGAIN and the others above it.
	for (int error : {EPERM, EAGAIN, EIO, EBADF}) {
		SCOPED_TRACE(error);
		scripted_descriptor d{{{2, 0}, {-1, error}, {100, 0}}};
		EXPECT_FALSE(triunghi::write_all(std::ref(d), "\033[H\033[2J"));
		EXPECT_EQ(d.written, "\033[");
		EXPECT_EQ(d.calls, 2U);
	}
	scripted_descriptor nothing_taken{{{0, 0}, {100, 0}}};
	EXPECT_FALSE(triunghi::write_all(std::ref(nothing_taken), "abc"));
	EXPECT_EQ(nothing_taken.calls, 1U);
}

// A write that takes nothing after an interrupted one, as a medium that
// fills up while a signal comes, ends the writing too, with errno clear:
// the interruption was made good, and a full medium gives no reason.
TEST(WriteAll, GivesUpOnNothingTakenAfterAnInterruption)
{
	scripted_descriptor d{{{-1, EINTR}, {2, 0}, {0, 0}, {100, 0}}};
	errno = 0;
	EXPECT_FALSE(triunghi::write_all(std::ref(d), "\033[H\033[2J"));
	EXPECT_EQ(d.written, "\033[");
	EXPECT_EQ(d.calls, 3U);
	EXPECT_EQ(errno, 0);
}

}  // namespace
