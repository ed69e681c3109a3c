// The program on a terminal: a pseudo-terminal stands in for the console.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string program = TRIUNGHI_BINARY;

// Reads what the terminal shows, until `wanted` appears or the program has
// closed it.  The wait is a guard against a hung program, not a measure.
bool read_screen(int master, std::string& screen, const std::string& wanted)
{
	while (wanted.empty() || screen.find(wanted) == std::string::npos) {
		pollfd p{master, POLLIN, 0};
		int ready = poll(&p, 1, 20000);
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0)
			return false;
		char buf[1024];
		ssize_t r = read(master, buf, sizeof buf);
		if (r < 0 && errno == EINTR)
			continue;
		if (r <= 0)
			return wanted.empty();  // EIO: the program has ended
		screen.append(buf, static_cast<std::size_t>(r));
	}
	return true;
}

struct terminal_session {
	std::string before_typing;  // what shows while the program waits
	std::string screen;         // everything, to the end
	int status = -1;
};

terminal_session type_on_terminal(const char* term, const std::string& typed)
{
	terminal_session s;
	int master;
	pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
	if (pid < 0) {
		ADD_FAILURE() << "forkpty: " << errno;
		return s;
	}
	if (pid == 0) {
		setenv("TERM", term, 1);
		execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
		_exit(127);
	}
	EXPECT_TRUE(read_screen(master, s.screen, "triunghiului")) << s.screen;
	s.before_typing = s.screen;
	EXPECT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
	EXPECT_TRUE(read_screen(master, s.screen, ""));
	close(master);
	int status;
	if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
		s.status = WEXITSTATUS(status);
	return s;
}

const std::string size_three_after_typing =
	"3\r\n"  // the terminal's echo of what was typed
	"1  \r\n"
	"1  1  \r\n"
	"1  2  1  \r\n"
	"1=Fibo(1)\r\n"
	"1=Fibo(2)\r\n"
	"2=Fibo(3)\r\n";

TEST(Terminal, ClearsTheScreenThenPromptsBeforeAnythingIsTyped)
{
	terminal_session s = type_on_terminal("xterm", "3\n");
	EXPECT_EQ(s.before_typing, "\033[H\033[2JDati marimea triunghiului");
	EXPECT_EQ(s.screen, s.before_typing + size_three_after_typing);
	EXPECT_EQ(s.status, 0);
}

TEST(Terminal, DumbTerminalGetsNoEscapeSequence)
{
	terminal_session s = type_on_terminal("dumb", "3\n");
	EXPECT_EQ(s.before_typing, "Dati marimea triunghiului");
	EXPECT_EQ(s.screen, s.before_typing + size_three_after_typing);
	EXPECT_EQ(s.status, 0);
}

}  // namespace
