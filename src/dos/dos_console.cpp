#include "dos_console.hpp"

#include "dos.hpp"
#include "size_rules.hpp"

namespace triunghi::dos {

namespace {

// What a DOS error code means, in the words of the system's own messages.
const char* reason(std::uint16_t code)
{
	switch (code) {
	case 0:
		return "Disk full";
	case 1:
		return "Invalid function";
	case 2:
		return "File not found";
	case 3:
		return "Path not found";
	case 4:
		return "Too many open files";
	case 5:
		return "Access denied";
	case 6:
		return "Invalid handle";
	case 0x13:
		return "Write protect error";
	case 0x15:
		return "Drive not ready";
	case 0x19:
		return "Seek error";
	case 0x1d:
		return "Write fault";
	case 0x1e:
		return "Read fault";
	case 0x1f:
		return "General failure";
	default:
		return "DOS error";
	}
}

void append(char* line, std::uint16_t& length, const char* text)
{
	while (*text != '\0')
		line[length++] = *text++;
}

}  // namespace

console::console() : in_(input), out_(output) {}

reading console::read_size(std::int16_t& n)
{
	// The prompt shows before DOS waits for the line.
	out_.flush();
	size_reading r = read_size_from(in_);
	if (in_.failed())
		return reading::failed;
	if (!r.have_number)
		return reading::no_number;
	n = r.n;
	return reading::number;
}

// The whole line goes in one write, CR LF and all.
int console::fail(const char* message, const char* reason, bool new_line)
{
	char line[160];  // NOLINT(modernize-avoid-c-arrays)
	std::uint16_t length = 0;
	if (new_line)
		append(line, length, "\r\n");
	append(line, length, "triunghi: ");
	append(line, length, message);
	if (reason != nullptr) {
		append(line, length, ": ");
		append(line, length, reason);
	}
	append(line, length, "\r\n");
	write(error, line, length);
	return 1;
}

const char* console::read_failure() const
{
	return reason(in_.error());
}

const char* console::write_failure() const
{
	return reason(out_.error());
}

}  // namespace triunghi::dos
