#include "process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

// POSIX leaves declaring it to the program; glibc declares it too.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

[[noreturn]] void throw_system_error(const char* what)
{
	throw std::system_error(errno, std::generic_category(), what);
}

void make_pipe(int fds[2])
{
	if (pipe2(fds, O_CLOEXEC) != 0)
		throw_system_error("pipe2");
}

bool starts_with(const char* s, const char* prefix)
{
	return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// The test's environment with TERM replaced by the one asked for, after
// the variables asked for, which replace the test's own of their names,
// and the terminal descriptions of the tests' own database found first,
// unless the variables name a TERMINFO of their own.
std::vector<std::string> environment(const launch& how)
{
	const auto asked = [&how](const char* e) {
		return std::ranges::any_of(how.variables, [e](const std::string& v) {
			return starts_with(e, v.substr(0, v.find('=') + 1).c_str());
		});
	};
	std::vector<std::string> env;
	for (char** e = environ; *e != nullptr; ++e)
		if (!starts_with(*e, "TERM=") && !starts_with(*e, "TERMINFO=") &&
		    !starts_with(*e, "TERMINFO_DIRS=") && !asked(*e))
			env.emplace_back(*e);
	if (std::ranges::none_of(how.variables, [](const std::string& v) {
			return starts_with(v.c_str(), "TERMINFO=");
		}))
		env.emplace_back("TERMINFO=" TRIUNGHI_TERMINFO);
	env.insert(env.end(), how.variables.begin(), how.variables.end());
	if (how.term)
		env.push_back("TERM=" + *how.term);
	return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
	std::vector<char*> p;
	p.reserve(strings.size() + 1);
	for (auto& s : strings)
		p.push_back(s.data());
	p.push_back(nullptr);
	return p;
}

// Fills a terminal's output until it takes no more, as when its output is
// stopped and nobody reads it.  The kernel moves what was written on to the
// reading side a little later, which frees room again: the filling goes on
// while the terminal says, within a fifth of a second, that it can take
// more.
void fill_until_full(int slave)
{
	fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
	char block[256] = {};
	pollfd room{slave, POLLOUT, 0};
	do {
		for (std::size_t size = sizeof block; size > 0; size /= 2)
			while (write(slave, block, size) > 0) {
			}
	} while (poll(&room, 1, 200) == 1 && (room.revents & POLLOUT) != 0);
}

struct spawned {
	pid_t pid = -1;
	int file = -1;      // the regular file on standard input, shared with it
	int out_file = -1;  // the regular file of standard output, or -1
	int err_file = -1;  // the regular file of standard error, or -1
	int in = -1;        // the write end of standard input's pipe
	int out = -1;       // the read end of standard output's pipe
	int err = -1;       // our end of standard error's socket
	int master = -1;    // the pseudo-terminal's master side, read
	int held = -1;      // the same, held open but never read
};

// Gives the program's descriptor `fd` the channel `c`; `ours` gets the end
// that the test keeps, and `theirs` collects what to close after spawning.
void connect(posix_spawn_file_actions_t& actions, int fd, channel c, int slave, int& ours,
             std::vector<int>& theirs)
{
	int ends[2];
	switch (c) {
	case channel::captured:
	case channel::broken:
	case channel::pipe:
		if (fd == STDERR_FILENO && c != channel::pipe) {
			if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
				throw_system_error("socketpair");
		} else {
			make_pipe(ends);
		}
		if (fd == STDIN_FILENO) {
			std::swap(ends[0], ends[1]);
			fcntl(ends[0], F_SETFL, O_NONBLOCK);  // feeding must never block
		}
		ours = ends[0];
		theirs.push_back(ends[1]);
		posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
		break;
	case channel::terminal:
	case channel::stopped:
		posix_spawn_file_actions_adddup2(&actions, slave, fd);
		break;
	case channel::dev_full:
		posix_spawn_file_actions_addopen(&actions, fd, "/dev/full", O_WRONLY, 0);
		break;
	case channel::closed:
		posix_spawn_file_actions_addclose(&actions, fd);
		break;
	case channel::directory:
		posix_spawn_file_actions_addopen(&actions, fd, "/", O_RDONLY | O_DIRECTORY, 0);
		break;
	case channel::file:
		posix_spawn_file_actions_adddup2(&actions, ours, fd);
		break;
	case channel::joined:
		posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, fd);
		break;
	}
}

// An unnamed regular file holding bytes, open at its start.
int file_holding(const std::string& bytes)
{
	char name[] = "/tmp/triunghi-input-XXXXXX";
	int fd = mkostemp(name, O_CLOEXEC);
	if (fd < 0)
		throw_system_error("mkostemp");
	unlink(name);
	if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
	    lseek(fd, 0, SEEK_SET) != 0)
		throw_system_error("writing the input file");
	return fd;
}

// Gives standard output the file of the lower inode number of the two, or
// the higher one.
void order_by_inode(int& out_file, int& err_file, bool output_lower)
{
	struct stat out = {};
	struct stat err = {};
	if (fstat(out_file, &out) != 0 || fstat(err_file, &err) != 0)
		throw_system_error("fstat");
	if ((out.st_ino < err.st_ino) != output_lower)
		std::swap(out_file, err_file);
}

spawned start(const std::string& path, const launch& how)
{
	// The program may stop reading its input.
	if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR)
		throw_system_error("signal");

	spawned s;
	int slave = -1;
	const std::array<channel, 3> channels = {how.in, how.out, how.err};
	bool terminal = false;
	bool stopped = false;
	for (channel c : channels) {
		terminal |= c == channel::terminal;
		stopped |= c == channel::stopped;
	}
	if (terminal || stopped) {
		winsize size{24, 80, 0, 0};
		if (openpty(&s.master, &slave, nullptr, nullptr, &size) != 0)
			throw_system_error("openpty");
		fcntl(s.master, F_SETFD, FD_CLOEXEC);
		fcntl(slave, F_SETFD, FD_CLOEXEC);
		if (stopped)
			fill_until_full(slave);
	}

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	std::vector<int> theirs;
	if (how.in == channel::file)
		s.file = file_holding(how.input);
	connect(actions, STDIN_FILENO, how.in, slave, how.in == channel::file ? s.file : s.in, theirs);
	// Each output on a file has a file of its own, on the same filesystem.
	if (how.out == channel::file)
		s.out_file = file_holding("");
	if (how.err == channel::file)
		s.err_file = file_holding("");
	if (s.out_file >= 0 && s.err_file >= 0)
		order_by_inode(s.out_file, s.err_file, how.output_inode_lower);
	connect(actions, STDOUT_FILENO, how.out, slave, how.out == channel::file ? s.out_file : s.out,
	        theirs);
	connect(actions, STDERR_FILENO, how.err, slave, how.err == channel::file ? s.err_file : s.err,
	        theirs);

	// The child starts with every signal at its default action and none
	// blocked, whatever the test runner has set, unless asked otherwise.
	posix_spawnattr_t attr;
	posix_spawnattr_init(&attr);
	sigset_t defaults;
	sigset_t none;
	sigfillset(&defaults);
	if (how.sigpipe_ignored)
		sigdelset(&defaults, SIGPIPE);
	sigemptyset(&none);
	posix_spawnattr_setsigdefault(&attr, &defaults);
	posix_spawnattr_setsigmask(&attr, &none);
	posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

	std::vector<std::string> argv_strings{path};
	argv_strings.insert(argv_strings.end(), how.args.begin(), how.args.end());
	std::vector<std::string> env_strings = environment(how);
	auto argv = pointers(argv_strings);
	auto envp = pointers(env_strings);
	int rc = posix_spawn(&s.pid, path.c_str(), &actions, &attr, argv.data(), envp.data());
	posix_spawn_file_actions_destroy(&actions);
	posix_spawnattr_destroy(&attr);
	for (int fd : theirs)
		close(fd);
	if (slave >= 0)
		close(slave);
	if (rc != 0) {
		errno = rc;
		throw_system_error("posix_spawn");
	}
	if (how.out == channel::broken) {
		close(s.out);
		s.out = -1;
	}
	if (stopped)
		std::swap(s.master, s.held);  // closing it would hang the terminal up
	return s;
}

void close_slot(pollfd& p)
{
	close(p.fd);
	p.fd = -1;
}

// Writes what the piped input still holds, and closes it once it is all
// taken or the program stops reading, which is its right.
void feed(pollfd& slot, std::string_view& piped)
{
	ssize_t w = write(slot.fd, piped.data(), piped.size());
	if (w > 0)
		piped.remove_prefix(static_cast<std::size_t>(w));
	if (w < 0 && errno != EINTR && errno != EAGAIN)
		piped = {};
	if (piped.empty())
		close_slot(slot);
}

// Reads what one output holds into sink, and each read into writes when it
// is given; closes the output at its end (EIO on the master: the terminal
// is gone).
void drain(pollfd& slot, std::string& sink, std::vector<std::string>* writes)
{
	std::array<char, 4096> buf{};
	ssize_t got = read(slot.fd, buf.data(), buf.size());
	if (got > 0) {
		sink.append(buf.data(), static_cast<std::size_t>(got));
		if (writes != nullptr)
			writes->emplace_back(buf.data(), static_cast<std::size_t>(got));
	} else if (got == 0 || errno != EINTR) {
		close_slot(slot);
	}
}

// Types the terminal's input once the prompt shows, or at once where the
// prompt cannot be seen; tells whether it is typed.  A terminal already gone
// (the program ended without waiting for the typing) takes nothing.
bool type_at_prompt(int master, const launch& how, const run_result& r)
{
	if (master < 0)
		return true;
	bool visible = how.out == channel::terminal || how.out == channel::captured;
	const std::string& shown = how.out == channel::terminal ? r.screen : r.out;
	if (visible && shown.find("triunghiului") == std::string::npos)
		return false;
	if (write(master, how.input.data(), how.input.size()) != static_cast<ssize_t>(how.input.size()))
		throw_system_error("typing");
	return true;
}

// Waits until a descriptor is ready; a program that hangs is killed.
void wait_ready(std::array<pollfd, 4>& fds, const spawned& s, const run_result& r)
{
	for (;;) {
		int ready = poll(fds.data(), fds.size(), 20000);
		if (ready > 0)
			return;
		if (ready == 0) {
			kill(s.pid, SIGKILL);
			throw std::runtime_error("the program hung; screen so far: " + r.screen);
		}
		if (errno != EINTR)
			throw_system_error("poll");
	}
}

bool ready(const pollfd& p)
{
	return p.fd >= 0 && p.revents != 0;
}

// Feeds the input and drains every output together, so that nothing can
// block on a full pipe, until the program has closed all of them.  Input for
// the terminal is typed once the prompt shows, where the user would type.
// The wait is a guard against a hung program, not a measure of speed.
void exchange(spawned& s, const launch& how, run_result& r)
{
	enum slot : std::uint8_t { in, out, err, master };
	std::array<pollfd, 4> fds = {
		{{s.in, POLLOUT, 0}, {s.out, POLLIN, 0}, {s.err, POLLIN, 0}, {s.master, POLLIN, 0}}};
	std::string_view piped = how.in == channel::captured ? std::string_view(how.input) : "";
	if (fds[in].fd >= 0 && piped.empty())
		close_slot(fds[in]);
	bool typed = how.in != channel::terminal;

	auto open = [&fds] {
		return std::ranges::any_of(fds, [](const pollfd& p) { return p.fd >= 0; });
	};
	while (open()) {
		if (!typed)
			typed = type_at_prompt(fds[master].fd, how, r);
		wait_ready(fds, s, r);
		if (ready(fds[in]))
			feed(fds[in], piped);
		if (ready(fds[out]))
			drain(fds[out], r.out, nullptr);
		if (ready(fds[err]))
			drain(fds[err], r.err, &r.err_writes);
		if (ready(fds[master]))
			drain(fds[master], r.screen, nullptr);
	}
}

}  // namespace

run_result run_program(const std::string& path, const launch& how)
{
	spawned s = start(path, how);
	run_result r;
	exchange(s, how, r);
	int status;
	while (waitpid(s.pid, &status, 0) < 0)
		if (errno != EINTR)
			throw_system_error("waitpid");
	if (WIFEXITED(status))
		r.status = WEXITSTATUS(status);
	if (WIFSIGNALED(status))
		r.signal = WTERMSIG(status);
	if (s.held >= 0)
		close(s.held);
	if (s.file >= 0) {
		// Read on from where the program left the open file.
		std::array<char, 4096> buf{};
		for (ssize_t got; (got = read(s.file, buf.data(), buf.size())) > 0;)
			r.unread.append(buf.data(), static_cast<std::size_t>(got));
		close(s.file);
	}
	for (auto [fd, text] : {std::pair{s.out_file, &r.out}, std::pair{s.err_file, &r.err}}) {
		if (fd < 0)
			continue;
		std::array<char, 4096> buf{};
		for (ssize_t got;
		     (got = pread(fd, buf.data(), buf.size(), static_cast<off_t>(text->size()))) > 0;)
			text->append(buf.data(), static_cast<std::size_t>(got));
		close(fd);
	}
	return r;
}

std::optional<std::string> no_terminal()
{
	int master = -1;
	int slave = -1;
	if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
		return std::string("no pseudo-terminal here (is /dev/pts mounted?): ") +
		       std::strerror(errno);
	close(master);
	close(slave);
	return std::nullopt;
}

std::optional<std::string> no_injection_on_paths(const std::string& strace)
{
	if (strace.empty())
		return "strace is not installed";
	struct stat self = {};
	if (stat("/proc/self/fd", &self) != 0)
		return std::string("strace finds a path's descriptors in /proc, not mounted here: ") +
		       std::strerror(errno);
	return std::nullopt;
}

std::vector<std::string> injecting(const std::string& call, const std::string& inject,
                                   const std::string& program, const std::vector<std::string>& args,
                                   const std::string& path)
{
	std::vector<std::string> all = {"-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0"};
	if (!path.empty())
		all.insert(all.end(), {"-e", "quiet=path-resolution", "-P", path});
	all.insert(all.end(), {"-e", "trace=" + call, "-e", "inject=" + call + ":" + inject, program});
	all.insert(all.end(), args.begin(), args.end());
	return all;
}
