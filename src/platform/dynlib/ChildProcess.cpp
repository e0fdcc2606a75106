#include "platform/dynlib/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <sys/resource.h>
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

// How often the parent looks at the child's memory while it has a limit.
constexpr std::chrono::milliseconds MemoryLookInterval{10};

// A line "<key> <number> kB" of /proc/<pid>/status, in bytes; -1 when there is none (a child
// that has ended). Nothing is allocated: the child calls it too, right after the fork.
long long statusBytes(pid_t process, const char* key)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(process));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[4096];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    const char* line = std::strstr(text, key);
    return line ? std::atoll(line + std::strlen(key)) * 1024 : -1;
}

// How a child tells that it ended because its memory ran out: an allocation failed against the
// cap on what it may reserve, or it failed while holding more than its limit. Either way it went
// past the limit, however fast, and ends as OutOfMemory rather than as Failed.
constexpr int OutOfMemoryExit = 3;

// The child's data when it started and its limit, for its own look at its memory as it fails.
long long childStartData = -1;
long long childMemoryLimit = 0;

bool childPastLimit()
{
    return childStartData >= 0 && statusBytes(::getpid(), "VmData:") - childStartData > childMemoryLimit;
}

// A crash of the child (a library that aborts on a failed allocation, or reads through the null
// pointer it got) counts as running out of memory when the child holds more than its limit.
extern "C" void childCrashed(int signal)
{
    if (childPastLimit())
        ::_exit(OutOfMemoryExit);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The child may reserve at most four times the limit beyond the data it has from the program.
void limitData(long long memoryLimit)
{
    const long long inherited = statusBytes(::getpid(), "VmData:");
    if (memoryLimit <= 0 || inherited < 0)
        return;
    childStartData = inherited;
    childMemoryLimit = memoryLimit;
    const rlimit limit{rlim_t(inherited + 4 * memoryLimit), rlim_t(inherited + 4 * memoryLimit)};
    ::setrlimit(RLIMIT_DATA, &limit);
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGTRAP, SIGILL})
        ::signal(signal, childCrashed);
}

[[noreturn]] void childFailed()
{
    ::_exit(childPastLimit() ? OutOfMemoryExit : 1);
}

[[noreturn]] void childRun(const std::function<std::string()>& work, int output, long long memoryLimit)
{
    if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0)
        ::dup2(quiet, STDERR_FILENO);
    limitData(memoryLimit);
    // The child never returns into the program it is a copy of, not even by an exception.
    try {
        if (writeAll(output, work()))
            ::_exit(0);
    } catch (const std::bad_alloc&) {
        ::_exit(memoryLimit > 0 ? OutOfMemoryExit : 1);
    } catch (...) {
    }
    childFailed();
}

// How the child's output was read: to its end, or stopped by a limit.
enum class ReadEnd { Closed, TimedOut, OutOfMemory };

// The child's output until it closes its end, or until the deadline passes or its memory (what it
// has reserved, touched or not) grows past the limit (0: no limit) beyond what it had when first
// looked at.
ReadEnd readUntilClosed(int input, pid_t child, std::chrono::steady_clock::time_point deadline, long long memoryLimit,
                        std::string& output)
{
    const long long startData = memoryLimit > 0 ? statusBytes(child, "VmData:") : -1;
    char buffer[65536];
    for (;;) {
        if (startData >= 0 && statusBytes(child, "VmData:") - startData > memoryLimit)
            return ReadEnd::OutOfMemory;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return ReadEnd::TimedOut;
        if (startData >= 0)
            left = std::min(left, MemoryLookInterval);
        pollfd waiting{input, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return ReadEnd::TimedOut;
        if (ready == 0)
            continue;
        const ssize_t n = ::read(input, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ReadEnd::Closed;
        output.append(buffer, size_t(n));
    }
}

// A child with a memory limit that ended on its own as out of memory, or was killed by the system
// for its memory (the parent kills it only after it stopped reading).
bool ranOutOfMemory(int status)
{
    return (WIFEXITED(status) && WEXITSTATUS(status) == OutOfMemoryExit) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

}  // namespace

ChildResult runInChild(const std::function<std::string()>& work, std::chrono::milliseconds timeLimit, long long memoryLimit)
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
        childRun(work, channel[1], memoryLimit);
    }
    ::close(channel[1]);
    const ReadEnd read = readUntilClosed(channel[0], child, std::chrono::steady_clock::now() + timeLimit, memoryLimit, result.output);
    ::close(channel[0]);
    if (read != ReadEnd::Closed)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (read == ReadEnd::TimedOut)
        result.end = ChildEnd::TimedOut;
    else if (read == ReadEnd::OutOfMemory || (memoryLimit > 0 && ranOutOfMemory(status)))
        result.end = ChildEnd::OutOfMemory;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result.end = ChildEnd::Done;
    if (result.end != ChildEnd::Done)
        result.output.clear();
    return result;
}

ChildBound fileReadBound(long long fileSize)
{
    constexpr std::chrono::milliseconds TimeAllowed{10000};
    constexpr long long BytesPerSecondMore = 4 * 1024 * 1024;
    constexpr long long MemoryAllowed = 256 * 1024 * 1024;
    constexpr long long MemoryPerFileByte = 8;
    return {TimeAllowed + std::chrono::seconds(fileSize / BytesPerSecondMore), MemoryAllowed + MemoryPerFileByte * fileSize};
}

}  // namespace zelvo::dynlib
