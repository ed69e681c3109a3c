// Runs a program with given bytes on standard input and collects what it
// writes, the way a user's shell would.
#pragma once

#include <string>
#include <string_view>

struct run_result {
	std::string out;
	std::string err;
	int status;  // the exit status, or 128 + the signal that ended it
};

enum class stdout_to { pipe, dev_full, closed };

run_result run_program(const std::string& path, std::string_view input,
                       stdout_to where = stdout_to::pipe);
