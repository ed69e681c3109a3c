/*
 * Turns a tab-separated table into program cases, skipping empty lines and those starting with #.
 * The first column is unescaped into input bytes, the second is the status, the third a listing
 * size or a message. An unreadable file or malformed line throws, so no partial table is returned.
 */
#include "cases.hpp"

#include <fstream>
#include <stdexcept>

#include "oracle.hpp"

namespace {

// The bytes of a printf format that holds only the escapes \n, \t, \\ and
// \xHH, which is all the table uses.
std::string unescape(const std::string& format)
{
	std::string bytes;
	for (std::size_t k = 0; k < format.size(); ++k) {
		if (format[k] != '\\' || k + 1 == format.size()) {
			bytes += format[k];
			continue;
		}
		char e = format[++k];
		if (e == 'n') {
			bytes += '\n';
		} else if (e == 't') {
			bytes += '\t';
		} else if (e == 'x' && k + 2 < format.size()) {
			bytes += static_cast<char>(std::stoi(format.substr(k + 1, 2), nullptr, 16));
			// For \x41, k stands on x; this moves it to the 1, and the loop steps past.
			k += 2;
		} else {
			bytes += e;
		}
	}
	return bytes;
}

}  // namespace

std::vector<program_case> read_program_cases(const std::string& path)
{
	std::ifstream file(path);
	if (!file)
		throw std::runtime_error("cannot read " + path);
	std::vector<program_case> cases;
	for (std::string line; std::getline(file, line);) {
		if (line.empty() || line[0] == '#')
			continue;
		std::size_t tab1 = line.find('\t');
		std::size_t tab2 = line.find('\t', tab1 + 1);
		// Without any tab, tab1 + 1 wraps to 0 and the second search fails too, so one check
		// covers both.
		if (tab2 == std::string::npos)
			throw std::runtime_error("not three columns: " + line);
		program_case c;
		c.format = line.substr(0, tab1);
		c.input = unescape(c.format);
		c.status = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1));
		std::string expected = line.substr(tab2 + 1);
		const std::string listing = "listing ";
		c.size = -1;
		if (expected.starts_with(listing))
			c.size = std::stoi(expected.substr(listing.size()));
		else if (expected == "too large")
			c.message = too_large_message();
		else
			c.message = expected;
		cases.push_back(c);
	}
	return cases;
}
