#pragma once

#include "support/TestEnvironment.h"

#include <QString>

#include <functional>

/// A benchmark is a GoogleTest case in this folder, so it has the tests' fixtures and windows. It measures a
/// figure and its yardstick in the same run and reports both; scripts/bench runs each in a process of its
/// own.
namespace Dravik::VelantoConnect::Benchmark {

/// The shortest wall-clock time of several runs, in milliseconds.
double BestMilliseconds(const std::function<void()>& work, int runs = 5);

/// The memory that this process occupies now, in megabytes.
double ResidentMegabytes();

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
