// VIDEO mode: sets the text mode a console test runs in, through the video
// BIOS: 3 for 80x25, 1 for 40x25, 50 for 80x50 (mode 3 with the 8x8 font
// of a VGA), P1 for 80x25 with page 1 shown, 7 for a monochrome adapter's
// 80x25.
#include <cstdint>

#include "command_tail.hpp"

namespace {

void video(std::uint16_t ax, std::uint16_t bx)
{
	asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "cc", "memory");
}

bool is(const command_tail& tail, const char* word)
{
	std::uint16_t k = 1;
	for (; *word != '\0'; ++word, ++k)
		if (k >= tail.length || tail.text[k] != *word)
			return false;
	return k == tail.length;
}

}  // namespace

extern "C" int dos_main()
{
	command_tail tail;
	if (is(tail, "3") || is(tail, "P1") || is(tail, "50")) {
		video(0x0003, 0);
		if (is(tail, "P1"))
			video(0x0501, 0);
		if (is(tail, "50"))
			video(0x1112, 0);
	} else if (is(tail, "1")) {
		video(0x0001, 0);
	} else if (is(tail, "7")) {
		video(0x0007, 0);
	} else {
		return 1;
	}
	return 0;
}
