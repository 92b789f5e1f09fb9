/*
 * Runs a test in a child process that is killed partway, and collects the word and number lines it
 * printed up to then.
 */
#include "support/KilledProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

namespace Dravik::VelantoConnect::Testing {

void KillAfter(const QString& test, const QByteArray& awaited, int delayMilliseconds,
               QRandomGenerator& random, QHash<QByteArray, int>& reported)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    QByteArray output;
    for (const QByteArray& line : {QByteArray("ready"), awaited}) {
        // The space after the word keeps "save" from matching "saved 3".
        while (!line.isEmpty() && !(output += process.readAll()).contains(line + ' '))
            ASSERT_TRUE(process.waitForReadyRead(60'000)) << process.readAllStandardError().constData();
    }
    // A timeout is the wanted outcome here: a child that ends by itself was not interrupted, which
    // fails the test.
    ASSERT_FALSE(process.waitForFinished(random.bounded(delayMilliseconds)))
        << process.readAllStandardError().constData();
    process.kill();
    process.waitForFinished();
    for (const QByteArray& line : (output + process.readAll()).split('\n'))
        reported[line.split(' ').first()] = line.split(' ').last().toInt();
}

void Report(const char* word, int number)
{
    // Output to a pipe is buffered, so without the flush a kill would lose the line.
    std::printf("%s %d\n", word, number);
    std::fflush(stdout);
}

} // namespace Dravik::VelantoConnect::Testing
