// The program's own words, the same on every platform.  The help and the
// version are in options.cpp.
#pragma once

#include "project.hpp"

namespace triunghi::texts {

// What every message to standard error starts with.
inline constexpr const char* program = "triunghi: ";
inline constexpr const char* prompt = "Dati marimea triunghiului";
inline constexpr const char* not_a_number = "se astepta un numar intreg";
inline constexpr const char* too_large = "marimea cea mai mare este " TRIUNGHI_MAX_SIZE;
inline constexpr const char* read_error = "eroare la citire";
inline constexpr const char* write_error = "eroare la scriere";

}  // namespace triunghi::texts
