// triunghi on DOS: the command line from the PSP, then the dialogue.
#include "dialogue.hpp"
#include "dos_console.hpp"

namespace {

// The command line's words, as DOS leaves the text after the program's name
// at offset 0x80 of the PSP, the start of the program's own segment: a
// length byte, then the text, ended by CR.
struct command_line {
	static constexpr int most = 8;
	char text[128] = {};                        // NOLINT(modernize-avoid-c-arrays)
	const char* argv[most + 1] = {"triunghi"};  // NOLINT(modernize-avoid-c-arrays)
	int argc = 1;

	command_line()
	{
		const auto* tail = reinterpret_cast<const volatile unsigned char*>(0x80);  // NOLINT
		int length = tail[0] < 127 ? tail[0] : 127;
		bool in_word = false;
		for (int k = 0; k < length; ++k) {
			char c = static_cast<char>(tail[1 + k]);
			if (c == ' ' || c == '\t' || c == '\r') {
				in_word = false;
				continue;
			}
			if (!in_word && argc < most)
				argv[argc++] = &text[k];
			in_word = true;
			text[k] = c;
		}
	}
};

}  // namespace

extern "C" int dos_main()
{
	command_line line;
	triunghi::dos::console console;
	return triunghi::run_dialogue(console, line.argc, line.argv);
}
