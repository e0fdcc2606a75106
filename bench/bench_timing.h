#pragma once
// Timing of the benchmarks: the fastest of a few runs of the same work, in seconds.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

namespace zelvo::bench {

constexpr int BestOfRuns = 3;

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

}  // namespace zelvo::bench
