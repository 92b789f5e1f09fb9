#include "Benchmark.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

constexpr int Runs = 7;

/// From the start of the process to the first frame that it draws after it has logged `marker`.
double MillisecondsToFirstFrame(const QString& program, const QStringList& arguments,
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
    process.terminate();
    process.waitForFinished();
    return milliseconds;
}

TEST(StartUpBenchmark, ToTheFirstFrameOfTheSignInScreen)
{
    std::vector<double> product;
    std::vector<double> empty;
    for (int run = 0; run < Runs; ++run) {
        product.push_back(MillisecondsToFirstFrame(
            "velanto", {"--edition", "desktop", "--data-dir", Testing::TempFolder()}, "Screen: Login"));
        empty.push_back(MillisecondsToFirstFrame("velanto-empty-window", {}, ""));
    }
    Report({"start-up", std::ranges::min(product), std::ranges::min(empty), 2});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
