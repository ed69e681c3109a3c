/*
 * Assembles the line by bounded appends, each continuing where the last stopped.
 */
#include "failure_line.hpp"
#include "text_length.hpp"
#include "texts.hpp"

#include <cstddef>

namespace triunghi {

failure_line::failure_line(const char* line_end_bytes, const char* message, const char* reason,
                           bool own_line)
{
	// The final line end always fits.
	std::size_t room = capacity - text_length(line_end_bytes);
	if (own_line)
		append(line_end_bytes, room);
	append(texts::message_prefix, room);
	append(message, room);
	if (reason != nullptr) {
		append(": ", room);
		append(reason, room);
	}
	// With CR LF the earlier appends stop at 238 of 240, leaving these two bytes.
	append(line_end_bytes, capacity);
}

// room limits the total size_, not this text's length; no NUL is copied.
void failure_line::append(const char* text, std::size_t room)
{
	for (; *text != '\0' && size_ < room; ++text)
		text_[size_++] = *text;
}

}  // namespace triunghi
