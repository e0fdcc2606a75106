#pragma once
// Timing of the benchmarks: the fastest of a few runs of the same work, in seconds.

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

namespace zelvo::bench {

constexpr int BestOfRuns = 3;

// The CPU time of the whole process so far, seconds: on a busy machine it says more than the wall.
inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The fastest of `runs` runs of `work`; `ok` stays true only while every run succeeds.
inline double bestOf(const std::function<bool()>& work, bool& ok, int runs = BestOfRuns)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        ok = work() && ok;
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// The fastest of `runs` runs of work that cannot fail.
inline double bestOf(const std::function<void()>& work, int runs = BestOfRuns)
{
    bool ok = true;
    return bestOf([&work] { work(); return true; }, ok, runs);
}

// Wall-clock and CPU seconds of a piece of work.
struct WallAndCpu {
    double wall = 0;
    double cpu = 0;
};

// The fastest wall clock and the least CPU time of `runs` runs of `work` (each taken over the runs
// on its own); `ok` stays true only while every run succeeds.
inline WallAndCpu bestWallAndCpu(const std::function<bool()>& work, bool& ok, int runs = BestOfRuns)
{
    WallAndCpu best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int i = 0; i < runs; ++i) {
        const double cpu = processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        ok = work() && ok;
        best.wall = std::min(best.wall, timer.nsecsElapsed() / 1e9);
        best.cpu = std::min(best.cpu, processCpuSeconds() - cpu);
    }
    return best;
}

// The same for work that cannot fail.
inline WallAndCpu bestWallAndCpu(const std::function<void()>& work, int runs = BestOfRuns)
{
    bool ok = true;
    return bestWallAndCpu([&work] { work(); return true; }, ok, runs);
}

}  // namespace zelvo::bench
