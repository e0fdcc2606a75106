// Work done in a child process: its bytes come back, a crash or a hang of it does not reach the
// program, and a hang ends when the time allowed passes.

#include "platform/dynlib/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zelvo::dynlib {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, TheWorksBytesComeBackAndACrashOrHangIsStopped)
{
    const std::string large(1 << 20, 'x');  // more than a pipe holds at once
    const ChildResult done = runInChild([&] { return large; }, 20s);
    EXPECT_EQ(done.end, ChildEnd::Done);
    EXPECT_EQ(done.output, large);

    const ChildResult crashed = runInChild([]() -> std::string { std::abort(); }, 20s);
    EXPECT_EQ(crashed.end, ChildEnd::Failed);
    EXPECT_TRUE(crashed.output.empty());

    const auto started = std::chrono::steady_clock::now();
    const ChildResult hung = runInChild([]() -> std::string {
        std::this_thread::sleep_for(10min);
        return "late";
    }, 500ms);
    EXPECT_EQ(hung.end, ChildEnd::TimedOut);
    EXPECT_TRUE(hung.output.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

}  // namespace
}  // namespace zelvo::dynlib
