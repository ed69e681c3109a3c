// The platform of the Linux and Windows builds: the standard streams over
// the system's own handles, with the terminal questions and the clearing
// from os.hpp.
#pragma once

#include "os.hpp"
#include "platform.hpp"
#include "standard_streams.hpp"

namespace triunghi {

class hosted_platform : public standard_streams<hosted_platform> {
public:
	// Linux ends a line with a line feed; Windows' C runtime turns one into
	// its own CR LF.
	static constexpr const char* newline = "\n";

	hosted_platform();

	static const char* reason(int error);
	static void give_back(std::size_t count) { os::give_back(count); }

	[[nodiscard]] bool error_is_output() const { return error_is_output_; }
	void clear_screen();
	[[nodiscard]] static bool takes_slash_help() { return os::takes_slash_help(); }
	[[nodiscard]] static const char* documentation() { return os::documentation(); }

private:
	bool error_is_output_;
};

static_assert(platform<hosted_platform>);

}  // namespace triunghi
