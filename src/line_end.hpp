// What a listing writes to end a line: each output stream ends it, in the
// platform's own way, and flushes.
#pragma once

namespace triunghi {

struct line_end_t {};
inline constexpr line_end_t line_end{};

}  // namespace triunghi
