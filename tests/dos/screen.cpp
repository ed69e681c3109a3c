// SCREEN: writes the text screen to standard output, for a test to read
// back: the cursor's row and column on page 0, then the 80x25 cells of
// character and attribute at B800:0000.
#include <cstdint>

#include "dos.hpp"
#include "handles.hpp"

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

}  // namespace

extern "C" int dos_main()
{
	static char cells[2 + 80 * 25 * 2];  // NOLINT(modernize-avoid-c-arrays)
	// The BIOS keeps page 0's cursor at 0040:0050, column then row.
	copy_far(0x40, 0x50, cells, 2);
	copy_far(0xb800, 0, cells + 2, 80 * 25 * 2);
	triunghi::dos::write(triunghi::output_handle, cells, sizeof cells);
	return 0;
}
