// The POSIX system: the standard streams' file descriptors
// (src/descriptors/), and the terminal's own clearing from its terminfo
// description.
#pragma once

#include "descriptor_system.hpp"
#include "platform.hpp"
#include "standard_streams.hpp"
#include "system.hpp"

namespace triunghi {

class posix_system : public descriptor_system {
public:
	static void clear_screen(output_stream<posix_system>& out);
	[[nodiscard]] static bool takes_slash_help() { return false; }
	[[nodiscard]] static const char* further_reading() { return "man triunghi"; }
};

static_assert(system<posix_system>);

using posix_platform = standard_streams<posix_system>;

static_assert(platform<posix_platform>);

}  // namespace triunghi
