// The program's options: --help and --version, and where the system's own
// commands take it, /? for the help too.
#pragma once

#include "texts.hpp"

#include <cstdint>

namespace triunghi {

enum class option : std::uint8_t { none, help, version };

// The option asked for by a command line that is exactly one --help or one
// --version, or one /? where slash_help is set; none for any other command
// line, which is ignored.
option chosen_option(int argc, const char* const* argv, bool slash_help);

// Writes the help: how to run the program, /? among the ways where
// slash_help is set, and where to read more.
template <typename Output>
void write_help(Output& out, bool slash_help, const char* further_reading)
{
	out << texts::help_usage;
	if (slash_help)
		out << texts::help_slash_usage;
	out << texts::help_options;
	if (slash_help)
		out << texts::help_slash_option;
	out << texts::help_statuses << further_reading << "\n";
}

}  // namespace triunghi
