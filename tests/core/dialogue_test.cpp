// The dialogue at its seam: a fake platform, whose every answer the test
// chooses, drives run_dialogue through each of its branches and keeps what
// the dialogue did to it, in order: the clearing, the text written, the read,
// each line to standard error and the flush.
#include <gtest/gtest.h>

#include "dialogue.hpp"
#include "failure_line.hpp"
#include "file_text.hpp"
#include "help_forms.hpp"
#include "oracle.hpp"
#include "texts.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using triunghi::max_size;
using triunghi::read_outcome;
using triunghi::stream;

// The message for a size above the largest, as the program states it.
const std::string too_large =
	std::string(triunghi::texts::message_prefix) + triunghi::texts::too_large + "\n";

// What the dialogue did, in the order it did it.
struct journal {
	std::string text;

	journal& operator<<(const char* s)
	{
		text += s;
		return *this;
	}
	journal& operator<<(std::int16_t v)
	{
		text += std::to_string(v);
		return *this;
	}
	journal& operator<<(std::int32_t v)
	{
		text += std::to_string(v);
		return *this;
	}
	journal& operator<<(triunghi::line_end_t /*unused*/)
	{
		text += "\n";
		return *this;
	}
};

struct fake_platform {
	static constexpr const char* line_end_bytes = "\n";

	// The answers the test chooses.
	bool terminal[3] = {false, false, false};  // NOLINT(modernize-avoid-c-arrays)
	bool echo_ended = false;
	bool error_output = false;
	bool slash_help = false;
	const char* docs = "man triunghi";
	read_outcome outcome = read_outcome::number;
	std::int16_t size = 3;
	bool flushed = true;
	const char* read_reason = nullptr;
	const char* write_reason = nullptr;

	journal log;

	journal& out() { return log; }
	triunghi::read_result read_size()
	{
		log.text += "<read>";
		return {outcome, outcome == read_outcome::number ? size : std::int16_t{0},
		        outcome == read_outcome::failed ? read_reason : nullptr};
	}
	[[nodiscard]] bool is_terminal(stream s) const { return terminal[static_cast<int>(s)]; }
	[[nodiscard]] bool echo_ended_line() const { return echo_ended; }
	[[nodiscard]] bool error_is_output() const { return error_output; }
	void clear_screen() { log.text += "<clear>"; }
	[[nodiscard]] bool takes_slash_help() const { return slash_help; }
	[[nodiscard]] const char* further_reading() const { return docs; }
	void write_message(const char* bytes, std::size_t count)
	{
		log.text += "<error>" + std::string(bytes, count) + "</error>";
	}
	bool flush_output()
	{
		log.text += "<flush>";
		return flushed;
	}
	[[nodiscard]] const char* write_failure() const { return write_reason; }
};

static_assert(triunghi::platform<fake_platform>);

int run(fake_platform& p, std::vector<const char*> args)
{
	args.insert(args.begin(), "triunghi");
	args.push_back(nullptr);
	return triunghi::run_dialogue(p, static_cast<int>(args.size() - 1), args.data());
}

const std::string prompt = std::string("<clear>") + triunghi::texts::prompt + "<read>";

// Each form of the help, with /? or without and each platform's way to
// more, is a text the build makes from tests/texts/, byte for byte; so is
// the version.
TEST(Dialogue, WritesEachFormOfTheHelpAndTheVersion)
{
	const std::string texts = TRIUNGHI_TEXTS;
	for (const help_form& form : help_forms) {
		SCOPED_TRACE(form.system);
		const std::string help = file_text(texts + "/help-" + form.system + ".txt");
		std::vector<std::vector<const char*>> asks = {{"--help"}};
		if (form.slash_help)
			asks.push_back({"/?"});
		for (const auto& args : asks) {
			fake_platform p;
			p.slash_help = form.slash_help;
			p.docs = form.docs;
			EXPECT_EQ(run(p, args), 0);
			EXPECT_EQ(p.log.text, help + "<flush>");
		}
	}
	fake_platform p;
	EXPECT_EQ(run(p, {"--version"}), 0);
	EXPECT_EQ(p.log.text, file_text(TRIUNGHI_VERSION_TEXT) + "<flush>");
}

// Anything else on the command line is ignored, and so is /? where the
// platform's commands do not take it.
TEST(Dialogue, IgnoresAnyOtherCommandLine)
{
	const std::vector<std::vector<const char*>> lines = {
		{}, {"/?"}, {"--help", "x"}, {"x", "--version"}, {"-h"}, {"--HELP"}, {"--help="}, {""},
	};
	for (const auto& args : lines) {
		fake_platform p;
		EXPECT_EQ(run(p, args), 0);
		EXPECT_EQ(p.log.text, prompt + listing(3) + "<flush>");
	}
	fake_platform p;
	p.slash_help = true;
	EXPECT_EQ(run(p, {"/?", "x"}), 0);
	EXPECT_EQ(p.log.text, prompt + listing(3) + "<flush>");
}

// Each outcome of the read, and the sizes at the edges of the table.
TEST(Dialogue, FollowsTheOutcomeOfTheRead)
{
	struct {
		read_outcome outcome;
		std::int16_t size;
		const char* reason;
		std::string after;
		int status;
	} const reads[] = {
		{read_outcome::number, max_size, nullptr, listing(max_size) + "<flush>", 0},
		{read_outcome::number, 1, nullptr, listing(1) + "<flush>", 0},
		{read_outcome::number, 0, nullptr, "1=Fibo(1)\n<flush>", 0},
		{read_outcome::number, -32768, nullptr, "1=Fibo(1)\n<flush>", 0},
		{read_outcome::number, max_size + 1, nullptr, "<error>" + too_large + "</error>", 1},
		{read_outcome::number, 32767, nullptr, "<error>" + too_large + "</error>", 1},
		{read_outcome::no_number, 0, nullptr,
	     "<error>triunghi: se astepta un numar intreg\n</error>", 1},
		{read_outcome::failed, 0, "Input/output error",
	     "<error>triunghi: eroare la citire: Input/output error\n</error>", 1},
		{read_outcome::failed, 0, nullptr, "<error>triunghi: eroare la citire\n</error>", 1},
	};
	for (const auto& r : reads) {
		SCOPED_TRACE(r.after);
		fake_platform p;
		p.outcome = r.outcome;
		p.size = r.size;
		p.read_reason = r.reason;
		EXPECT_EQ(run(p, {}), r.status);
		EXPECT_EQ(p.log.text, prompt + r.after);
	}
}

// A flush that fails is reported with its reason, at the end, after every
// line the program wrote; the help's and the version's too.
TEST(Dialogue, ReportsAFailedFlush)
{
	for (const auto& args : std::vector<std::vector<const char*>>{{}, {"--help"}, {"--version"}}) {
		for (const char* reason : {"No space left on device", static_cast<const char*>(nullptr)}) {
			fake_platform p;
			p.flushed = false;
			p.write_reason = reason;
			EXPECT_EQ(run(p, args), 1);
			std::string line = std::string("triunghi: eroare la scriere") +
			                   (reason != nullptr ? std::string(": ") + reason : "") + "\n";
			EXPECT_TRUE(p.log.text.ends_with("<flush><error>" + line + "</error>")) << p.log.text;
		}
	}
}

// Where the listing or a message must start a line of its own, as a
// person at each arrangement of the streams sees it: after typing that
// ended with Enter the cursor starts a line, after typing handed over by
// Ctrl-D it stands after the text; off the terminal, after the prompt,
// which is on the screen when standard output is, or in the very file or
// pipe when standard error is standard output's.
TEST(Dialogue, StartsALineWhereTheCursorStandsAfterText)
{
	struct {
		const char* streams;
		bool in, out, err;  // which are the terminal
		bool echo_ended, error_is_output;
		bool output_own_line, error_own_line;
	} const cases[] = {
		// clang-format off
		{"typed, Enter",                           true,  true,  true,  true,  false, false, false},
		{"typed, Ctrl-D",                          true,  true,  true,  false, false, true,  true},
		{"typed, Enter, output to a file",         true,  false, true,  true,  false, false, false},
		{"typed, Ctrl-D, output to a file",        true,  false, true,  false, false, false, true},
		{"typed, Ctrl-D, errors to a file",        true,  true,  false, false, false, true,  false},
		{"typed, Ctrl-D, both to one file",        true,  false, false, false, true,  false, true},
		{"typed, Ctrl-D, to two files",            true,  false, false, false, false, false, false},
		{"piped in, on the screen",                false, true,  true,  true,  false, false, true},
		{"piped in, errors to a file",             false, true,  false, true,  false, false, false},
		{"piped in, output to a file",             false, false, true,  true,  false, false, false},
		{"piped through, errors with the output",  false, false, false, true,  true,  false, true},
		{"piped through, errors apart",            false, false, false, true,  false, false, false},
		// clang-format on
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.streams);
		fake_platform p;
		p.terminal[0] = c.in;
		p.terminal[1] = c.out;
		p.terminal[2] = c.err;
		p.echo_ended = c.echo_ended;
		p.error_output = c.error_is_output;
		EXPECT_EQ(triunghi::needs_own_line(p, stream::output), c.output_own_line);
		EXPECT_EQ(triunghi::needs_own_line(p, stream::error), c.error_own_line);

		fake_platform listed = p;
		EXPECT_EQ(run(listed, {}), 0);
		EXPECT_EQ(listed.log.text,
		          prompt + (c.output_own_line ? "\n" : "") + listing(3) + "<flush>");
		fake_platform refused = p;
		refused.size = max_size + 1;
		EXPECT_EQ(run(refused, {}), 1);
		std::string message = prompt + "<error>";
		message += c.error_own_line ? "\n" : "";
		message += too_large;
		message += "</error>";
		EXPECT_EQ(refused.log.text, message);
	}
}

// The failure line holds the longest message and a long reason whole; a
// longer reason is cut short, and the line still ends, in one write.
TEST(FailureLine, CutsAReasonLongerThanItsRoomAndStillEndsTheLine)
{
	const std::string start = "triunghi: eroare la scriere: ";
	for (const char* line_end_bytes : {"\n", "\r\n"}) {
		for (bool own_line : {false, true}) {
			SCOPED_TRACE(line_end_bytes);
			SCOPED_TRACE(own_line);
			const std::string lead = own_line ? line_end_bytes : "";
			const std::string fits(200, 'r');
			triunghi::failure_line whole(line_end_bytes, "eroare la scriere", fits.c_str(),
			                             own_line);
			EXPECT_EQ(std::string(whole.data(), whole.size()),
			          std::string(lead).append(start).append(fits).append(line_end_bytes));

			const std::string long_reason(1000, 'r');
			triunghi::failure_line cut(line_end_bytes, "eroare la scriere", long_reason.c_str(),
			                           own_line);
			const std::string line(cut.data(), cut.size());
			EXPECT_EQ(line.size(), 240U);
			EXPECT_EQ(line.rfind(std::string(lead).append(start).append("rrr"), 0), 0U);
			EXPECT_EQ(line.substr(line.size() - std::string(line_end_bytes).size()),
			          line_end_bytes);
			EXPECT_EQ(line.find('r', line.size() - std::string(line_end_bytes).size()),
			          std::string::npos);
		}
	}
	triunghi::failure_line plain("\n", "se astepta un numar intreg", nullptr, false);
	EXPECT_EQ(std::string(plain.data(), plain.size()), "triunghi: se astepta un numar intreg\n");
}

}  // namespace
