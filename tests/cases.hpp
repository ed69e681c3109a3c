// The table of whole-program cases: the program's tests run it, and
// case_table writes it as JSON for the wine, DOS and web checks.
#pragma once

#include <string>
#include <vector>

struct program_case {
	std::string format;  // the input as written in the table
	std::string input;   // the bytes it stands for
	int status;
	int size;             // the listing expected, or -1
	std::string message;  // the line expected on standard error, or ""
};

std::vector<program_case> read_program_cases(const std::string& path);
