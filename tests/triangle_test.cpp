#include "triangle.hpp"

#include <gtest/gtest.h>

#include "oracle.hpp"

#include <sstream>
#include <string>

namespace {

// A table full of leftovers, as a local of main has before the fill.
struct dirty_table : testing::Test {
	table a;
	void SetUp() override
	{
		for (auto& row : a)
			for (auto& entry : row)
				entry = 0x5a5a5a5a;
	}
};

TEST_F(dirty_table, FillGivesBinomialsAndZerosAboveTheDiagonal)
{
	fill(a, max_size);
	for (int i = 1; i <= max_size; ++i)
		for (int j = 1; j <= max_size; ++j) {
			SCOPED_TRACE(testing::Message() << "[" << i << "][" << j << "]");
			EXPECT_EQ(a[i][j], j <= i ? binomial(i - 1, j - 1) : 0);
		}
	EXPECT_EQ(a[19][10], 48620);
}

TEST_F(dirty_table, FillTouchesOnlyTheSquareOfItsSize)
{
	fill(a, 4);
	for (int i = 0; i < 20; ++i)
		for (int j = 0; j < 20; ++j)
			if (i == 0 || j == 0 || i > 4 || j > 4) {
				EXPECT_EQ(a[i][j], 0x5a5a5a5a) << "[" << i << "][" << j << "]";
			}
}

TEST_F(dirty_table, NoSizeAtAllLeavesTheTableAlone)
{
	for (std::int16_t n : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{-32768}}) {
		fill(a, n);
		std::ostringstream out;
		write_triangle(out, a, n);
		write_fibonacci(out, a, n);
		EXPECT_EQ(out.str(), "1=Fibo(1)\n");
	}
	for (auto& row : a)
		for (auto entry : row)
			ASSERT_EQ(entry, 0x5a5a5a5a);
}

TEST_F(dirty_table, TriangleRowsEndInTwoBlanks)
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
TEST_F(dirty_table, DiagonalSumsAreTheFibonacciNumbers)
{
	fill(a, max_size);
	std::ostringstream out;
	write_fibonacci(out, a, max_size);

	EXPECT_EQ(out.str(), fibonacci_lines(max_size));
	EXPECT_NE(out.str().find("\n4181=Fibo(19)\n"), std::string::npos);
}

}  // namespace
