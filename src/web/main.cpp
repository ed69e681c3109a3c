// triunghi in the browser: the dialogue, run by the page's script each time
// the program starts, and the triangle of the last listing for its picture.
#include "dialogue.hpp"
#include "triangle.hpp"
#include "web_system.hpp"

#include <cstdint>

namespace {

triunghi::triangle picture;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
std::int16_t picture_n = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Where the stack is kept while the module waits for the typing.
constexpr std::uint32_t unwind_size = 4096;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-avoid-c-arrays)
alignas(8) std::uint8_t unwind_data[unwind_size];

}  // namespace

extern "C" {

// Runs the program once; gives its exit status.
__attribute__((export_name("run"))) int run()
{
	const char* const argv[] = {"triunghi", nullptr};  // NOLINT(modernize-avoid-c-arrays)
	triunghi::web_platform platform;
	int status = triunghi::run_dialogue(platform, 1, argv);
	// A listing was written when the program ended well after reading a
	// size; the triangle it drew has rows when that size is positive.
	picture_n = 0;
	if (status == 0 && platform.last_size() > 0) {
		picture_n = platform.last_size();
		triunghi::fill(picture, picture_n);
	}
	return status;
}

// The size of the last listing, 0 when there was none.
__attribute__((export_name("picture_size"))) int picture_size()
{
	return picture_n;
}

// The cell of row i and column j of the last listing's triangle, from 1; 0
// outside it.
__attribute__((export_name("cell"))) std::int32_t cell(int i, int j)
{
	if (i < 1 || i > picture_n || j < 1 || j > picture_n)
		return 0;
	return picture[i][j];
}

// The sum of the l-th shallow diagonal, as the listing writes it; 0 for
// none of the last listing's.
__attribute__((export_name("diagonal_sum"))) int diagonal_sum(int l)
{
	if (l < 1 || l > picture_n)
		return 0;
	return triunghi::diagonal_sum(picture, static_cast<std::int16_t>(l));
}

// The room binaryen's Asyncify keeps the stack in: its start, its end.
__attribute__((export_name("unwind_room"))) std::uint8_t* unwind_room()
{
	auto* start = reinterpret_cast<std::uint32_t*>(unwind_data);  // NOLINT
	start[0] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(unwind_data + 8));
	start[1] =
		static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(unwind_data + unwind_size));
	return unwind_data;
}
}
