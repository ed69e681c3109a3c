// The DOS and BIOS services the program uses, as inline calls of int 21h
// and int 10h.  A .COM program runs in one segment, so every pointer is an
// offset that DOS takes as it is.
#pragma once

#include <cstdint>

namespace triunghi::dos {

// What a call gives back: AX, and whether DOS set the carry flag to say it
// failed, AX then holding the error code.
struct result {
	bool failed;
	std::uint16_t ax;
};

inline result call(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void* dx)
{
	std::uint16_t out;
	std::uint8_t carry;
	asm volatile("int $0x21\n\tsetc %1"
	             : "=a"(out), "=qm"(carry)
	             : "a"(ax), "b"(bx), "c"(cx), "d"(dx)
	             : "memory", "cc");
	return {carry != 0, out};
}

// Writes count bytes to a handle: AX is how many DOS took.
inline result write(std::uint16_t handle, const char* bytes, std::uint16_t count)
{
	return call(0x4000, handle, count, bytes);
}

// Reads at most count bytes from a handle: AX is how many came, 0 at its
// end.  From the console, DOS reads one edited line and echoes it.
inline result read(std::uint16_t handle, char* bytes, std::uint16_t count)
{
	return call(0x3f00, handle, count, bytes);
}

// IOCTL, get device information: bit 7 set for a device, then bit 0 for the
// console's input and bit 1 for its output.  DOS leaves AX changed.
inline std::uint16_t device_information(std::uint16_t handle)
{
	std::uint16_t ax = 0x4400;
	std::uint16_t info;
	std::uint8_t carry;
	asm volatile("int $0x21\n\tsetc %2" : "+a"(ax), "=d"(info), "=qm"(carry) : "b"(handle) : "cc");
	return carry != 0 ? 0 : info;
}

// The video BIOS: the columns of the text mode and the page shown.
struct video_mode {
	std::uint8_t columns;
	std::uint8_t page;
};

inline video_mode current_video_mode()
{
	std::uint16_t ax;
	std::uint16_t bx;
	asm volatile("int $0x10" : "=a"(ax), "=b"(bx) : "a"(std::uint16_t{0x0f00}) : "cc");
	return {static_cast<std::uint8_t>(ax >> 8), static_cast<std::uint8_t>(bx >> 8)};
}

// The last row of the screen, which EGA and later BIOSes keep at 0040:0084;
// 0 where an older one keeps none.
inline std::uint8_t last_row()
{
	std::uint8_t row;
	asm volatile(
		"pushw %%es\n\t"
		"movw $0x40, %%ax\n\t"
		"movw %%ax, %%es\n\t"
		"movb %%es:0x84, %0\n\t"
		"popw %%es"
		: "=q"(row)
		:
		: "ax");
	return row;
}

// Blanks the window from row 0, column 0 to the given corner with the
// attribute of light grey on black, by scrolling all of it away.  Some
// BIOSes leave AX changed after their video calls.
inline void blank_window(std::uint8_t last_row, std::uint8_t last_column)
{
	std::uint16_t ax = 0x0600;
	auto corner = static_cast<std::uint16_t>(last_row << 8 | last_column);
	asm volatile("int $0x10"
	             : "+a"(ax)
	             : "b"(std::uint16_t{0x0700}), "c"(std::uint16_t{0}), "d"(corner)
	             : "cc", "memory");
}

inline void put_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column)
{
	std::uint16_t ax = 0x0200;
	asm volatile("int $0x10"
	             : "+a"(ax)
	             : "b"(static_cast<std::uint16_t>(page << 8)),
	               "d"(static_cast<std::uint16_t>(row << 8 | column))
	             : "cc");
}

}  // namespace triunghi::dos
