#include "Benchmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

constexpr int Runs = 7;

/// The processor time that the threads of a running process have spent so far, in milliseconds.
double ProcessorMillisecondsOf(qint64 pid)
{
    double nanoseconds = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + "/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e6;
}

/// From the start of the process to the first frame that it draws after it has logged `marker`: the time on
/// the clock, and the processor time of all its threads.
std::pair<double, double> MillisecondsToFirstFrame(const QString& program, const QStringList& arguments,
                                                   const QByteArray& marker)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("VELANTO_VERBOSE", "1");
    // Both programs keep their caches, as they would for a user. The first run fills them.
    environment.insert("XDG_CACHE_HOME", Testing::TempFolder() + "/cache");
    environment.remove("QML_DISABLE_DISK_CACHE");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    for (QByteArray log; !log.contains(marker) || log.indexOf("rendered", log.indexOf(marker)) < 0;
         log += process.readAll()) {
        if (!process.waitForReadyRead())
            throw std::runtime_error("No frame was drawn: " + log.toStdString());
    }
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    const double processor = ProcessorMillisecondsOf(process.processId());
    process.terminate();
    process.waitForFinished();
    return {milliseconds, processor};
}

TEST(StartUpBenchmark, ToTheFirstFrameOfTheSignInScreen)
{
    std::vector<double> product;
    std::vector<double> empty;
    std::vector<double> productProcessor;
    std::vector<double> emptyProcessor;
    for (int run = 0; run < Runs; ++run) {
        const auto [clock, processor] = MillisecondsToFirstFrame(
            "velanto", {"--edition", "desktop", "--data-dir", Testing::TempFolder()}, "Screen: Login");
        product.push_back(clock);
        productProcessor.push_back(processor);
        const auto [emptyClock, emptyProcessorTime] =
            MillisecondsToFirstFrame("velanto-empty-window", {}, "");
        empty.push_back(emptyClock);
        emptyProcessor.push_back(emptyProcessorTime);
    }
    // On a busy machine the clock measures the scheduler more than the program.
    std::printf("by the clock, the best of %d runs: %.1f ms against %.1f ms\n", Runs,
                std::ranges::min(product), std::ranges::min(empty));
    Report({"start-up", Median(productProcessor), Median(emptyProcessor), 2});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
