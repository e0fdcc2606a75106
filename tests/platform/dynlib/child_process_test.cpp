// Work done in a child process: its bytes come back, a crash or a hang of it does not reach the
// program, and a hang ends when the time allowed passes.

#include "platform/dynlib/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>
#include <vector>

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

TEST(ChildProcess, AChildThatTakesMemoryWithoutEndIsStoppedAtItsLimit)
{
    // A megabyte at a time, each written, up to 4 GB unless stopped; the test's own memory is the
    // child's start.
    constexpr long long Limit = 64LL << 20;
    const auto started = std::chrono::steady_clock::now();
    const ChildResult greedy = runInChild([]() -> std::string {
        std::vector<std::unique_ptr<char[]>> held;
        for (int i = 0; i < 4096; ++i) {
            held.emplace_back(new char[1 << 20]);
            std::memset(held.back().get(), 1, 1 << 20);
        }
        return "all";
    }, 20s, Limit);
    EXPECT_EQ(greedy.end, ChildEnd::OutOfMemory);
    EXPECT_TRUE(greedy.output.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT((children.ru_maxrss - self.ru_maxrss) * 1024, 2 * Limit);

    // Within the limit the work is done.
    const ChildResult modest = runInChild([] { return std::string(8 << 20, 'x'); }, 20s, Limit);
    EXPECT_EQ(modest.end, ChildEnd::Done);
    EXPECT_EQ(modest.output.size(), size_t(8 << 20));
}

TEST(ChildProcess, AChildThatRunsOutOfMemoryBeforeTheNextLookEndsOutOfMemory)
{
    // Each takes its memory at once and ends before the parent's next look: an allocation past
    // the cap of four times the limit, and a block past the limit followed by a failure or a crash.
    constexpr long long Limit = 64LL << 20;
    const struct {
        const char* what;
        std::function<std::string()> work;
    } cases[] = {
        {"allocation past the cap", [] { return std::string(size_t(5 * Limit), 'x'); }},
        {"failure past the limit",
         []() -> std::string {
             static std::unique_ptr<char[]> held(new char[2 * Limit]);
             throw std::runtime_error("rikki");
         }},
        {"crash past the limit",
         []() -> std::string {
             static std::unique_ptr<char[]> held(new char[2 * Limit]);
             std::abort();
         }},
    };
    for (const auto& c : cases) {
        const ChildResult ended = runInChild(c.work, 20s, Limit);
        EXPECT_EQ(ended.end, ChildEnd::OutOfMemory) << c.what;
        EXPECT_TRUE(ended.output.empty()) << c.what;
    }
    // Within the limit a failure or a crash is one.
    EXPECT_EQ(runInChild([]() -> std::string { throw std::runtime_error("rikki"); }, 20s, Limit).end, ChildEnd::Failed);
    EXPECT_EQ(runInChild([]() -> std::string { std::abort(); }, 20s, Limit).end, ChildEnd::Failed);
}

}  // namespace
}  // namespace zelvo::dynlib
