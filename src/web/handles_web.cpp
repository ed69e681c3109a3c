// The streams' handles in the browser: the page's terminal,
// through two functions the page's script gives the module.  A read waits
// for the typing; the build lets the module unwind its stack there and wind
// it again once the page hands a line over (binaryen's Asyncify), so that
// the dialogue reads as it does everywhere else.
#include "handles.hpp"

extern "C" {

// Takes count bytes for the terminal; gives how many it took.
__attribute__((import_module("env"), import_name("write_to"))) std::uint32_t
page_write(std::uint32_t handle, const char* bytes, std::uint32_t count);

// Gives at most count bytes of what was typed: a line with its line end,
// what Ctrl-D handed over, or nothing at the end of the input.
__attribute__((import_module("env"), import_name("read_from"))) std::uint32_t
page_read(std::uint32_t handle, char* bytes, std::uint32_t count);
}

namespace triunghi {

transfer write_to(std::uint16_t handle, const char* bytes, std::size_t count)
{
	return {page_write(handle, bytes, count), 0};
}

transfer read_from(std::uint16_t handle, char* bytes, std::size_t count)
{
	return {page_read(handle, bytes, count), 0};
}

}  // namespace triunghi
