// SCREEN: writes the text screen to standard output, for a test to read
// back, in whatever text mode and on whatever page is shown: its columns and
// rows, the cursor's column and row on that page, then the page's cells of
// character and attribute.
#include <cstdint>

#include "dos.hpp"
#include "system.hpp"

namespace {

// Copies count bytes from segment:offset to our own segment.  The copy is
// the assembly's, which tidy cannot see writing through to.
// NOLINTNEXTLINE(readability-non-const-parameter)
void copy_far(std::uint16_t segment, std::uint16_t offset, char* to, std::uint16_t count)
{
	asm volatile(
		"pushw %%ds\n\t"
		"movw %w[segment], %%ds\n\t"
		"rep movsb\n\t"
		"popw %%ds"
		: "+S"(offset), "+D"(to), "+c"(count)
		: [segment] "r"(segment)
		: "memory");
}

// What the BIOS keeps at 0040:0049 and on: the mode, the columns, the
// page's size and start, the eight pages' cursors, ..., the shown page.
struct __attribute__((packed)) video_state {
	std::uint8_t mode;
	std::uint16_t columns;
	std::uint16_t page_size;
	std::uint16_t page_start;
	std::uint8_t cursors[16];  // NOLINT(modernize-avoid-c-arrays)
	std::uint16_t cursor_shape;
	std::uint8_t page;
};

}  // namespace

extern "C" int dos_main()
{
	video_state state{};
	copy_far(0x40, 0x49, reinterpret_cast<char*>(&state), sizeof state);
	std::uint8_t last_row = 0;
	copy_far(0x40, 0x84, reinterpret_cast<char*>(&last_row), 1);
	auto rows = static_cast<std::uint8_t>(last_row != 0 ? last_row + 1 : 25);
	auto columns = static_cast<std::uint8_t>(state.columns);
	static char screen[4 + (80 * 50 * 2)];  // NOLINT(modernize-avoid-c-arrays)
	screen[0] = static_cast<char>(columns);
	screen[1] = static_cast<char>(rows);
	screen[2] = static_cast<char>(state.cursors[2 * state.page]);
	screen[3] = static_cast<char>(state.cursors[(2 * state.page) + 1]);
	auto size = static_cast<std::uint16_t>(columns * rows * 2);
	std::uint16_t segment = state.mode == 7 ? 0xb000 : 0xb800;
	copy_far(segment, state.page_start, screen + 4, size);
	triunghi::dos::write(triunghi::output_handle, screen, static_cast<std::uint16_t>(4 + size));
	return 0;
}
