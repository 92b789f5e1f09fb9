/*
 * Turns frames, pieces of work and the process's own clocks and memory counters into single
 * figures. Work comes as a callable and is run several times; wall-clock time keeps the shortest
 * run, processor time the median. The clocks are running totals, so a figure is the difference of
 * two readings around the work. Report then prints a measurement beside its yardstick.
 */
#include "Benchmark.h"

#include "platform/loop/FrameLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>

namespace Dravik::VelantoConnect::Benchmark {

void DrawFrame(QQuickWindow* window)
{
    FrameLoop::Step();
    QEvent request(QEvent::UpdateRequest);
    // sendEvent returns only once the window has handled the request, so the drawing commands are
    // issued before the wait below. Without a context current on this thread, that wait is
    // skipped.
    QCoreApplication::sendEvent(window, &request);
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        context->functions()->glFinish();
}

double BestMilliseconds(const std::function<void()>& work, int runs)
{
    // Stays the result if `runs` is zero or less.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

double ProcessorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double UserProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec) * 1e3 + double(usage.ru_utime.tv_usec) / 1e3;
}

ThreadTimes ThisThreadTimes()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto milliseconds = [](timeval time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return {milliseconds(usage.ru_utime), milliseconds(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // nth_element leaves nothing greater in front of `middle`, so for an even count the greatest
    // value there is the other middle one. {4, 1, 3, 2} has 3 at `middle` and 2 as the greatest
    // before it, which gives 2.5.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::ranges::max_element(values.begin(), middle)) / 2;
}

double MedianProcessorMilliseconds(const std::function<void()>& work, int runs)
{
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        const double start = UserProcessorMilliseconds();
        work();
        milliseconds.push_back(UserProcessorMilliseconds() - start);
    }
    return Median(milliseconds);
}

std::pair<double, double> MedianProcessorMilliseconds(const std::function<void()>& first,
                                                      const std::function<void()>& second, int runs)
{
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        // With one run, the median is that run's time, so the two works alternate and each pair is
        // measured back to back.
        firsts.push_back(MedianProcessorMilliseconds(first, 1));
        seconds.push_back(MedianProcessorMilliseconds(second, 1));
    }
    return {Median(firsts), Median(seconds)};
}

double ProcessorShareAtRest(double seconds, int stretches)
{
    FrameLoop::Start();
    QEventLoop loop;
    const auto runFor = [&loop](double wait) {
        QTimer::singleShot(qRound(wait * 1000), &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Whatever was under way when the frames began has time to end.
    runFor(seconds);
    std::vector<double> shares;
    for (int stretch = 0; stretch < stretches; ++stretch) {
        QElapsedTimer clock;
        clock.start();
        const double start = ProcessorMilliseconds();
        runFor(seconds);
        // Processor time over elapsed time, both in milliseconds: 500 spent in 2000 gives 0.25.
        // Several busy threads can take it above 1.
        shares.push_back((ProcessorMilliseconds() - start) / double(clock.elapsed()));
    }
    FrameLoop::Stop();
    return Median(shares);
}

double PeakMegabytesOf(const std::function<void()>& work)
{
    // Hands free heap pages back to the kernel first. Otherwise the work could reuse pages already
    // counted in `before`, and its use would look too small.
    malloc_trim(0);
    const double before = ResidentMegabytes();
    // Makes the kernel forget the peak so far.
    std::ofstream("/proc/self/clear_refs") << 5;
    // The temporary stream above closes at the end of its statement, so the reset is written
    // before the work starts.
    work();

    std::ifstream status("/proc/self/status");
    double peakKilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {}
    status >> peakKilobytes;
    return peakKilobytes / 1024 - before;
}

void Report(const Figure& figure)
{
    // 30 ms against 120 ms with a limit of 0.5 prints 0.25 and 0.5 after the name. The limit is
    // printed, not enforced here.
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
