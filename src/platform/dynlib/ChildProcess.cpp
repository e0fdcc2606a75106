#include "platform/dynlib/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvo::dynlib {

namespace {

bool writeAll(int fd, const std::string& bytes)
{
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

[[noreturn]] void childRun(const std::function<std::string()>& work, int output)
{
    if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0)
        ::dup2(quiet, STDERR_FILENO);
    // The child never returns into the program it is a copy of, not even by an exception.
    try {
        const bool sent = writeAll(output, work());
        ::_exit(sent ? 0 : 1);
    } catch (...) {
        ::_exit(1);
    }
}

// The child's output until it closes its end, or false when the deadline passes first.
bool readUntilClosed(int input, std::chrono::steady_clock::time_point deadline, std::string& output)
{
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{input, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        if (ready == 0)
            continue;
        const ssize_t n = ::read(input, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        output.append(buffer, size_t(n));
    }
}

}  // namespace

ChildResult runInChild(const std::function<std::string()>& work, std::chrono::milliseconds timeLimit)
{
    ChildResult result;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return result;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return result;
    }
    if (child == 0) {
        ::close(channel[0]);
        childRun(work, channel[1]);
    }
    ::close(channel[1]);
    const bool ended = readUntilClosed(channel[0], std::chrono::steady_clock::now() + timeLimit, result.output);
    ::close(channel[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended)
        result.end = ChildEnd::TimedOut;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result.end = ChildEnd::Done;
    if (result.end != ChildEnd::Done)
        result.output.clear();
    return result;
}

}  // namespace zelvo::dynlib
