// The text after a DOS test tool's name, as DOS leaves it at offset 0x80 of
// the PSP: a length byte, then the text.
#pragma once

#include <cstdint>

struct command_tail {
	char text[128] = {};  // NOLINT(modernize-avoid-c-arrays)
	std::uint16_t length = 0;

	command_tail()
	{
		const auto* tail = reinterpret_cast<const unsigned char*>(0x80);  // NOLINT
		length = tail[0] < 127 ? tail[0] : 127;
		for (std::uint16_t k = 0; k < length; ++k)
			text[k] = static_cast<char>(tail[1 + k]);
	}
};
