#include "triangle.hpp"

#include <gtest/gtest.h>

#include "oracle.hpp"

#include <sstream>
#include <string>
#include <vector>

// The listings on a std::ostream, for the tests to read back: a line end
// flushes, as every platform's stream does.  It stands in triunghi itself,
// where argument-dependent lookup finds it and an unnamed namespace would
// hide it.
namespace triunghi {
// NOLINTNEXTLINE(misc-use-internal-linkage)
std::ostream& operator<<(std::ostream& out, line_end_t /*unused*/)
{
	return out << '\n' << std::flush;
}
}  // namespace triunghi

namespace {

using namespace triunghi;

// A leftover unlike any binomial and unlike every other cell's, so that a
// value copied from a neighbour shows as surely as a stray write.
std::int32_t leftover(int i, int j)
{
	return 0x5a5a0000 + (100 * i) + j;
}

// The side of the array, index 0 and all.
constexpr int side = max_size + 1;

// A triangle full of leftovers, as a local of main has before the fill.
struct dirty_triangle : testing::Test {
	triangle a;
	void SetUp() override
	{
		for (int i = 0; i < side; ++i)
			for (int j = 0; j < side; ++j)
				a[i][j] = leftover(i, j);
	}
};

TEST_F(dirty_triangle, FillGivesBinomialsAndZerosAboveTheDiagonal)
{
	fill(a, max_size);
	for (int i = 1; i <= max_size; ++i)
		for (int j = 1; j <= max_size; ++j) {
			SCOPED_TRACE(testing::Message() << "[" << i << "][" << j << "]");
			EXPECT_EQ(a[i][j], j <= i ? binomial(i - 1, j - 1) : 0);
		}
	// One entry known by heart, apart from the oracle: C(9, 4).
	EXPECT_EQ(a[10][5], 126);
}

TEST_F(dirty_triangle, FillTouchesOnlyTheSquareOfItsSize)
{
	fill(a, 4);
	for (int i = 0; i < side; ++i)
		for (int j = 0; j < side; ++j)
			if (i == 0 || j == 0 || i > 4 || j > 4) {
				EXPECT_EQ(a[i][j], leftover(i, j)) << "[" << i << "][" << j << "]";
			}
}

TEST_F(dirty_triangle, NoSizeAtAllLeavesTheTableAlone)
{
	for (std::int16_t n : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{-32768}}) {
		fill(a, n);
		std::ostringstream out;
		write_triangle(out, a, n);
		write_fibonacci(out, a, n);
		EXPECT_EQ(out.str(), "1=Fibo(1)\n");
	}
	for (int i = 0; i < side; ++i)
		for (int j = 0; j < side; ++j)
			ASSERT_EQ(a[i][j], leftover(i, j));
}

TEST_F(dirty_triangle, TriangleRowsEndInTwoBlanks)
{
	fill(a, 6);
	std::ostringstream out;
	write_triangle(out, a, 6);
	EXPECT_EQ(out.str(),
	          "1  \n"
	          "1  1  \n"
	          "1  2  1  \n"
	          "1  3  3  1  \n"
	          "1  4  6  4  1  \n"
	          "1  5  10  10  5  1  \n");
}

// Each diagonal starts in row 1 above the diagonal, so the sums are right
// only if the fill cleared those entries.
TEST_F(dirty_triangle, DiagonalSumsAreTheFibonacciNumbers)
{
	fill(a, max_size);
	std::ostringstream out;
	write_fibonacci(out, a, max_size);

	EXPECT_EQ(out.str(), fibonacci_lines(max_size));
	// One line known by heart, apart from the oracle.
	EXPECT_NE(out.str().find("\n55=Fibo(10)\n"), std::string::npos);
}

// Sees each flush, and what had been written by then.
struct flush_recorder : std::stringbuf {
	std::vector<std::string> flushed_at;
	int sync() override
	{
		flushed_at.push_back(str());
		return 0;
	}
};

// Every line is flushed as it ends, and nothing else is: each flush comes
// right after a line end, and there is one for every line.
TEST_F(dirty_triangle, EveryLineIsFlushedWhenItEnds)
{
	fill(a, 6);
	flush_recorder buf;
	std::ostream out(&buf);
	write_triangle(out, a, 6);
	write_fibonacci(out, a, 6);
	const std::string all = buf.str();
	std::vector<std::string> line_ends;
	for (std::size_t at = all.find('\n'); at != std::string::npos; at = all.find('\n', at + 1))
		line_ends.push_back(all.substr(0, at + 1));
	EXPECT_EQ(line_ends.size(), 12U);
	EXPECT_EQ(buf.flushed_at, line_ends);
}

}  // namespace
