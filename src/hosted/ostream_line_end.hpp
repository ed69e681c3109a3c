// A listing's line end on a std::ostream: std::endl, which flushes, so that
// each row shows as soon as it is written.
#pragma once

#include <ostream>

#include "triangle.hpp"

namespace triunghi {

inline std::ostream& operator<<(std::ostream& out, line_end_t /*unused*/)
{
	return out << std::endl;
}

}  // namespace triunghi
