// KEYS text: types text at the keyboard, for the next program to read, by
// putting its keys into the BIOS keyboard buffer (15 keys at most).  A ~
// stands for Enter and ^ before a letter for that control key (^Z is
// Ctrl-Z); the blank after KEYS is not typed.
#include <cstdint>

#include "command_tail.hpp"

namespace {

void type_key(std::uint8_t scan, char c)
{
	auto key = static_cast<std::uint16_t>(scan << 8 | static_cast<unsigned char>(c));
	// The BIOS answers in AL.
	std::uint16_t ax = 0x0500;
	asm volatile("int $0x16" : "+a"(ax) : "c"(key) : "cc");
}

}  // namespace

extern "C" int dos_main()
{
	command_tail tail;
	for (std::uint16_t k = 1; k < tail.length; ++k) {
		char c = tail.text[k];
		if (c == '~')
			type_key(0x1c, '\r');
		else if (c == '^' && k + 1 < tail.length)
			type_key(0, static_cast<char>(tail.text[++k] & 0x1f));
		else
			type_key(0, c);
	}
	return 0;
}
