#pragma once

#include "support/ResidentMemory.h"
#include "support/TestEnvironment.h"

#include <QQuickWindow>
#include <QString>

#include <functional>
#include <vector>

/// A benchmark is a GoogleTest case in this folder, so it has the tests' fixtures and windows. It measures a
/// figure and its yardstick in the same run and reports both; scripts/bench runs each in a process of its
/// own.
namespace Dravik::VelantoConnect::Benchmark {

using Testing::ResidentMegabytes;

/// Steps one frame, has the window draw it, and waits until its pixels are finished.
void DrawFrame(QQuickWindow* window);

/// The shortest wall-clock time of several runs, in milliseconds.
double BestMilliseconds(const std::function<void()>& work, int runs = 5);

/// The processor time that all threads of this process have spent so far, in milliseconds. Unlike the time on
/// the clock, it hardly grows with what other programs do on a busy machine, and it counts work that the
/// program spreads over threads, as a software rasteriser does, as much as work on one.
double ProcessorMilliseconds();

double Median(std::vector<double> values);

/// The same in the program's own code, without the kernel's work for it. That is mostly the page faults of
/// fresh large buffers, which the allocator's setting makes each of them pay anew; they come in bursts that
/// vary from run to run by more than a tenth of a large file's read.
double UserProcessorMilliseconds();

/// The median of several runs of the work, in milliseconds of `UserProcessorMilliseconds`.
double MedianProcessorMilliseconds(const std::function<void()>& work, int runs = 9);

/// The same for two works, run in turn, so that both meet the same moments of a busy machine: a neighbour
/// that fills the processor's caches slows a large load more than a small one.
std::pair<double, double> MedianProcessorMilliseconds(const std::function<void()>& first,
                                                      const std::function<void()>& second, int runs = 9);

/// The processor time of one thread, in milliseconds, and its page faults.
struct ThreadTimes
{
    double UserMilliseconds = 0;
    /// The kernel's work for it: page faults, mapping and unmapping memory, system calls.
    double KernelMilliseconds = 0;
    /// Those that found the page in memory, mostly a fresh page of the process's own, and those that read it.
    long PageFaults = 0;

    ThreadTimes operator-(const ThreadTimes& earlier) const
    {
        return {UserMilliseconds - earlier.UserMilliseconds, KernelMilliseconds - earlier.KernelMilliseconds,
                PageFaults - earlier.PageFaults};
    }
};

/// What the calling thread has spent so far.
ThreadTimes ThisThreadTimes();

/// The processor seconds that this process spends in each second while the application runs on its own,
/// frames and animations in real time and no input: the median of several stretches of `seconds`.
double ProcessorShareAtRest(double seconds = 2, int stretches = 5);

/// The most memory that this process occupies during the work, beyond what it did before, in megabytes.
double PeakMegabytesOf(const std::function<void()>& work);

struct Figure
{
    /// One word, such as "json-write".
    QString Name;
    double Measured = 0;
    double Yardstick = 0;
    /// The most that `Measured` divided by `Yardstick` may be.
    double Limit = 0;
    QString Unit = "ms";
};

void Report(const Figure& figure);

} // namespace Dravik::VelantoConnect::Benchmark
