/*
 * Spawns a program with its standard streams redirected, feeds it input and gathers its output and
 * exit status. The spawn comes first, then the parent closes its copies of the child's pipe ends,
 * then one poll loop moves bytes until every pipe is closed, and only then is the child waited
 * for. Failed system calls in setup, polling or waiting surface as std::system_error carrying
 * errno.
 */
#include "process.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void fail(const char* what)
{
	throw std::system_error(errno, std::generic_category(), what);
}

void make_pipe(int fds[2])
{
	// Close-on-exec keeps the parent's pipe ends out of the child; the copies dup2 makes on the
	// standard descriptors lack the flag and survive.
	if (pipe2(fds, O_CLOEXEC) != 0)
		fail("pipe2");
}

// Feeds input and drains both outputs together, so that neither side can
// block the other on a full pipe.
void exchange(int in, std::string_view input, int out, int err, run_result& result)
{
	pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
	if (input.empty()) {
		close(in);
		// poll skips negative descriptors, so -1 marks a finished stream, including an output that
		// never had a pipe.
		fds[0].fd = -1;
	}
	std::string* sinks[3] = {nullptr, &result.out, &result.err};
	while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
		if (poll(fds, 3, -1) < 0) {
			if (errno == EINTR)
				continue;
			fail("poll");
		}
		if (fds[0].fd >= 0 && fds[0].revents) {
			ssize_t w = write(in, input.data(), input.size());
			if (w > 0)
				input.remove_prefix(static_cast<std::size_t>(w));
			if (w < 0 && errno != EINTR && errno != EAGAIN)
				input = {};  // the program stopped reading: that is its right
			if (input.empty()) {
				close(in);
				fds[0].fd = -1;
			}
		}
		for (int k = 1; k < 3; ++k) {
			if (fds[k].fd < 0 || !fds[k].revents)
				continue;
			char buf[4096];
			ssize_t r = read(fds[k].fd, buf, sizeof buf);
			if (r > 0) {
				sinks[k]->append(buf, static_cast<std::size_t>(r));
			} else if (r == 0 || errno != EINTR) {
				// End of file or a real read error both retire the stream.
				close(fds[k].fd);
				fds[k].fd = -1;
			}
		}
	}
}

}  // namespace

run_result run_program(const std::string& path, std::string_view input, stdout_to where)
{
	// Otherwise a child that exits before reading its input would kill the caller; ignored, the
	// write fails with EPIPE instead.
	std::signal(SIGPIPE, SIG_IGN);

	int in[2], out[2] = {-1, -1}, err[2];
	make_pipe(in);
	make_pipe(err);
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
	posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
	switch (where) {
	case stdout_to::pipe:
		make_pipe(out);
		posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
		break;
	case stdout_to::dev_full:
		posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
		break;
	case stdout_to::closed:
		posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
		break;
	}

	char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
	pid_t pid;
	int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
	posix_spawn_file_actions_destroy(&actions);
	if (rc != 0) {
		// posix_spawn returns its error number, while fail reads errno.
		errno = rc;
		fail("posix_spawn");
	}
	// While the parent held a write end, the reads in exchange would never see end of file.
	close(in[0]);
	close(err[1]);
	if (out[1] >= 0)
		close(out[1]);

	run_result result{};
	exchange(in[1], input, out[0], err[0], result);

	int status;
	while (waitpid(pid, &status, 0) < 0)
		if (errno != EINTR)
			fail("waitpid");
	// A child killed by SIGKILL, signal 9, gives 137.
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return result;
}
