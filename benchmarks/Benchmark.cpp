#include "Benchmark.h"

#include <QElapsedTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>

namespace Dravik::VelantoConnect::Benchmark {

double BestMilliseconds(const std::function<void()>& work, int runs)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

double ResidentMegabytes()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

double PeakMegabytesOf(const std::function<void()>& work)
{
    malloc_trim(0);
    const double before = ResidentMegabytes();
    // Makes the kernel forget the peak so far.
    std::ofstream("/proc/self/clear_refs") << 5;
    work();

    std::ifstream status("/proc/self/status");
    double peakKilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {}
    status >> peakKilobytes;
    return peakKilobytes / 1024 - before;
}

void Report(const Figure& figure)
{
    const QString line = QString("figure %1 %2 %3 : %4 %6 against %5 %6")
                             .arg(figure.Name)
                             .arg(figure.Measured / figure.Yardstick, 0, 'f', 2)
                             .arg(figure.Limit)
                             .arg(figure.Measured, 0, 'f', 2)
                             .arg(figure.Yardstick, 0, 'f', 2)
                             .arg(figure.Unit);
    std::puts(qUtf8Printable(line));
}

} // namespace Dravik::VelantoConnect::Benchmark
