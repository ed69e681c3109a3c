// The program's options: --help and --version, and on DOS and Windows /?
// for the help too.
#pragma once

namespace triunghi {

// The text asked for by a command line that is exactly one --help or one
// --version, or one /? where slash_help is set; nullptr for any other
// command line, which is ignored.
const char* option_text(int argc, const char* const* argv, bool slash_help);

}  // namespace triunghi
