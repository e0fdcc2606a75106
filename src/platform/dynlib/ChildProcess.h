#pragma once
// Work of a library that a damaged or crafted file can make loop or crash, done in a child process
// of its own: the program waits for it only as long as it allows, and neither a hang nor a crash
// of the library reaches the program. The child is a fork of the program, so the work must only
// use what the library and the bytes given to it need: no windows, no locks another thread may
// hold. It hands back its result as bytes; what it writes to its standard error is dropped.
//
// A memory limit bounds how far the child's memory (what it reserves, whether it has touched it
// yet or not) may grow beyond what it had from the program: the child is stopped when it passes
// the limit, and it cannot reserve more than four times the limit, so that a library that
// allocates at full speed is stopped between two looks too. A child whose allocation failed
// there, that failed or crashed holding more than its limit, or that the system killed, ends as
// OutOfMemory too, however fast it got there.

#include <chrono>
#include <functional>
#include <string>

namespace zelvo::dynlib {

enum class ChildEnd {
    Done,      // the work ended and its bytes came back
    TimedOut,  // the child was stopped when the time allowed passed
    OutOfMemory,  // the child's memory passed the limit, or an allocation of it failed
    Failed,    // no child could be started, or it crashed
};

struct ChildResult {
    ChildEnd end = ChildEnd::Failed;
    std::string output;
};

// `memoryLimit` in bytes; 0 leaves the memory unlimited.
ChildResult runInChild(const std::function<std::string()>& work, std::chrono::milliseconds timeLimit,
                       long long memoryLimit = 0);

// What a child that reads a file of `fileSize` bytes whole is given: ten seconds and a second more
// for every 4 MB, and 256 MB of memory and eight times the file's size more (a read holds its rows
// twice, as the library's values and as the answer).
struct ChildBound {
    std::chrono::milliseconds time;
    long long memory = 0;
};
ChildBound fileReadBound(long long fileSize);

}  // namespace zelvo::dynlib
