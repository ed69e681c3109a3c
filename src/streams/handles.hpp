// What the streams ask of their system: moving bytes through the numbered
// handles 0, 1 and 2 that every platform's standard streams have.  Each
// platform gives these two functions in a file of its own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace triunghi {

inline constexpr std::uint16_t input_handle = 0;
inline constexpr std::uint16_t output_handle = 1;
inline constexpr std::uint16_t error_handle = 2;

// The most the streams read at a time, and so the buffer a platform may
// read into on their behalf.
inline constexpr std::size_t chunk_size = 256;

// How a transfer went: the count of bytes moved, and the system's error
// code when it failed, else 0.
struct transfer {
	std::size_t count;
	int error;
};

// Writes count bytes, all of them unless the transfer fails; a count moved
// short of it with no error means the medium is full.
transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count);

// Reads at most count bytes; 0 at the end of the input.  From the
// terminal, what it hands over: one edited line, echoed as it was typed,
// or what an end of input typed in a line handed over.
transfer read_from(std::uint16_t handle, char* bytes, std::size_t count);

}  // namespace triunghi
