// The program's two options, --help and --version.
#pragma once

namespace triunghi {

// The text asked for by a command line that is exactly one --help or one
// --version, or nullptr for any other command line, which is ignored.
const char* option_text(int argc, const char* const* argv);

}  // namespace triunghi
