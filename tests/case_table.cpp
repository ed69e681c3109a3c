// Writes the table of whole-program cases as JSON, with what each case must
// give, and the program's own words, for the checks that are not C++ (the
// wine, DOS and web checks): the table is read, its escapes undone and the
// expected listings worked out here alone.
//
// Usage: triunghi_case_table program_cases.tsv TEXTS cases.json
// TEXTS is the folder of the help in each of its forms, as the build makes
// them, help-SYSTEM.txt for each system of help_forms.hpp.
//
// Strings hold bytes: each is one character of the same code, from U+0000
// to U+00FF, as Latin-1 decodes them.
#include <fstream>
#include <iostream>
#include <string>

#include "cases.hpp"
#include "file_text.hpp"
#include "help_forms.hpp"
#include "oracle.hpp"
#include "project.hpp"
#include "texts.hpp"

namespace {

std::string quoted(const std::string& bytes)
{
	std::string json = "\"";
	for (char c : bytes) {
		auto b = static_cast<unsigned char>(c);
		if (c == '"' || c == '\\') {
			json.append(1, '\\').append(1, c);
		} else if (b < 0x20 || b >= 0x7f) {
			const std::string digits = "0123456789abcdef";
			json.append("\\u00").append(1, digits[b >> 4U]).append(1, digits[b & 0xfU]);
		} else {
			json += c;
		}
	}
	return json + "\"";
}

}  // namespace

int main(int argc, char* argv[])
{
	if (argc != 4) {
		std::cerr << "usage: triunghi_case_table program_cases.tsv TEXTS cases.json\n";
		return 2;
	}
	const std::string texts = argv[2];
	std::ofstream out(argv[3], std::ios::binary);
	namespace t = triunghi::texts;
	out << "{\n  \"texts\": {\n"
		<< "    \"message_prefix\": " << quoted(t::message_prefix) << ",\n"
		<< "    \"prompt\": " << quoted(t::prompt) << ",\n"
		<< "    \"not_a_number\": " << quoted(t::not_a_number) << ",\n"
		<< "    \"too_large\": " << quoted(t::too_large) << ",\n"
		<< "    \"read_error\": " << quoted(t::read_error) << ",\n"
		<< "    \"write_error\": " << quoted(t::write_error) << ",\n"
		<< "    \"needs_386\": " << quoted(t::needs_386) << ",\n"
		<< "    \"short_of_memory\": " << quoted(t::short_of_memory) << ",\n"
		<< "    \"press_enter\": " << quoted(t::press_enter) << "\n"
		<< "  },\n  \"max_size\": " << triunghi::max_size << ",\n";
	// The help in each platform's form, its lines ended by a line feed.
	out << "  \"help\": {";
	const char* between = "\n    ";
	for (const help_form& form : help_forms) {
		out << between << quoted(form.system) << ": "
			<< quoted(file_text(texts + "/help-" + form.system + ".txt"));
		between = ",\n    ";
	}
	out << "\n  },\n";
	// The listing of each size, its lines ended by a line feed, and the
	// rows of the largest triangle, for the picture.
	out << "  \"listings\": [";
	for (int n = 0; n <= triunghi::max_size; ++n)
		out << (n == 0 ? "\n    " : ",\n    ") << quoted(listing(n));
	out << "\n  ],\n  \"rows\": [";
	for (int i = 0; i < triunghi::max_size; ++i) {
		out << (i == 0 ? "\n    [" : ",\n    [");
		for (int k = 0; k <= i; ++k)
			out << (k == 0 ? "" : ", ") << binomial(i, k);
		out << "]";
	}
	out << "\n  ],\n  \"cases\": [";
	bool first = true;
	for (const program_case& c : read_program_cases(argv[1])) {
		out << (first ? "\n" : ",\n") << "    {\"format\": " << quoted(c.format)
			<< ", \"input\": " << quoted(c.input) << ", \"status\": " << c.status
			<< ", \"size\": " << c.size << ", \"message\": " << quoted(c.message) << "}";
		first = false;
	}
	out << "\n  ]\n}\n";
	out.close();
	if (!out) {
		std::cerr << "triunghi_case_table: cannot write " << argv[3] << "\n";
		return 1;
	}
	return 0;
}
