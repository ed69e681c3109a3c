// Reads the size of the triangle from a standard stream, by the rules of
// size_rules.hpp: an integer whose base its first characters give, kept to
// 16 bits with wrap-around.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace triunghi {

// Skips white space, takes one optional sign, then the base from the first
// characters: 0x or 0X hexadecimal, 0 octal, any other digit decimal.
// Digits accumulate modulo 2^32 and the low 16 bits become n.  Reading
// stops before the first character that is not a digit of the base.
// With no digit where one is needed, sets failbit and leaves n alone; on a
// stream that has already failed, sets failbit too, and reads nothing.
std::istream& read_size(std::istream& in, std::int16_t& n);

}  // namespace triunghi
