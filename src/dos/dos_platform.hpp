// The platform of the DOS build: DOS handles 0, 1 and 2 through the
// standard streams, the console's device information and the video BIOS.
#pragma once

#include "platform.hpp"
#include "standard_streams.hpp"

namespace triunghi {

class dos_platform : public standard_streams<dos_platform> {
public:
	// DOS ends a line with CR LF, and nothing turns \n into it.
	static constexpr const char* newline = "\r\n";

	dos_platform();

	static const char* reason(int code);
	// What was read past the number is gone, as it always was on DOS.
	static void give_back(std::size_t /*count*/) {}

	// DOS's own shell sends standard error nowhere but the console.
	[[nodiscard]] static bool error_is_output() { return false; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help() { return true; }
	// The text beside the program in its zip, named by the build.
	[[nodiscard]] static const char* documentation() { return TRIUNGHI_ZIP_README; }
};

static_assert(platform<dos_platform>);

}  // namespace triunghi
