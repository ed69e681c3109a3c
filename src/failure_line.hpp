// The line a failure writes to standard error: "triunghi: message", then
// ": reason" when there is one, built whole so that it goes out in one write.
#pragma once

#include <cstddef>

namespace triunghi {

class failure_line {
public:
	// own_line puts a line end first; line_end_bytes is the platform's line end.
	failure_line(const char* line_end_bytes, const char* message, const char* reason,
	             bool own_line);

	[[nodiscard]] const char* data() const { return text_; }
	[[nodiscard]] std::size_t size() const { return size_; }

private:
	// Room for the longest message and a long reason; a longer reason is cut
	// short, and the line still ends.
	static constexpr std::size_t capacity = 240;

	void append(const char* text, std::size_t room);

	char text_[capacity] = {};  // NOLINT(modernize-avoid-c-arrays): no std::array when freestanding
	std::size_t size_ = 0;
};

}  // namespace triunghi
