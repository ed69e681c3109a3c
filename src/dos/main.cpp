// triunghi on DOS: the command line from the PSP, then the dialogue.
#include "dialogue.hpp"
#include "dos_system.hpp"

namespace {

// The command line's words, as DOS leaves the text after the program's name
// at offset 0x80 of the PSP, the start of the program's own segment: a
// length byte, then the text, ended by CR.
struct command_line {
	static constexpr int most_words = 8;
	char text[128];                    // NOLINT(modernize-avoid-c-arrays)
	const char* argv[most_words + 1];  // NOLINT(modernize-avoid-c-arrays)
	int argc;
};

void split(command_line& line)
{
	const auto* tail = reinterpret_cast<const unsigned char*>(0x80);  // NOLINT
	int length = tail[0] < 127 ? tail[0] : 127;
	bool in_word = false;
	line.argv[0] = "triunghi";
	line.argc = 1;
	for (int k = 0; k < length; ++k) {
		char c = static_cast<char>(tail[1 + k]);
		line.text[k] = '\0';
		if (c == ' ' || c == '\t' || c == '\r') {
			in_word = false;
			continue;
		}
		if (!in_word && line.argc < command_line::most_words)
			line.argv[line.argc++] = &line.text[k];
		in_word = true;
		line.text[k] = c;
	}
	line.text[length] = '\0';
}

}  // namespace

extern "C" int dos_main()
{
	command_line line{};
	split(line);
	triunghi::dos_platform platform;
	return triunghi::run_dialogue(platform, line.argc, line.argv);
}
