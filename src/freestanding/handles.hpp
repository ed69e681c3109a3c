// What the freestanding streams ask of their system: moving bytes through
// the numbered handles 0, 1 and 2, as DOS has them.  Each freestanding
// platform gives these two functions in a file of its own.
#pragma once

#include <cstdint>

namespace triunghi {

inline constexpr std::uint16_t input_handle = 0;
inline constexpr std::uint16_t output_handle = 1;
inline constexpr std::uint16_t error_handle = 2;

// How a transfer went: the count of bytes moved, or, when it failed, the
// system's error code.
struct transfer {
	bool failed;
	std::uint16_t value;
};

// Writes count bytes; a count moved short of it means the medium is full.
transfer write_to(std::uint16_t handle, const char* bytes, std::uint16_t count);

// Reads at most count bytes; 0 at the end of the input.  From the
// terminal, one edited line, echoed as it was typed.
transfer read_from(std::uint16_t handle, char* bytes, std::uint16_t count);

}  // namespace triunghi
