/*
 * Gives tests their folder, their log search and control of time. The stepping functions all end
 * in StepFrames, which alternates Qt's events with frames of the loop.
 */
#include "support/TestEnvironment.h"

#include "platform/loop/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    // Converts to UTF-8 and goes on to the overload for bytes, which cuts long texts.
    PrintTo(text.toUtf8(), out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype LongestShown = 4000;
    *out << '"' << bytes.left(LongestShown).toStdString() << '"';
}
QT_END_NAMESPACE

namespace Dravik::VelantoConnect::Testing {

namespace {

void HandleEvents()
{
    QCoreApplication::processEvents();
    // Objects given to deleteLater outside a running event loop are not deleted by processEvents,
    // so their events are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QString TempFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

QString FixturePath(const QString& name)
{
    return FIXTURES_FOLDER "/" + name;
}

void StepFrames(int count)
{
    // Events already waiting are handled before the first frame, even with a count of 0.
    HandleEvents();
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Step();
        HandleEvents();
    }
}

void StepSeconds(double seconds)
{
    StepFrames(qRound(seconds * 60));
}

bool StepUntil(const std::function<bool()>& condition, double realSecondsAtMost)
{
    const QDeadlineTimer deadline(qRound64(realSecondsAtMost * 1000));
    // The condition is checked before the deadline, so one that already holds succeeds without a
    // frame.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        StepFrames();
        QThread::msleep(1);
    }
    return true;
}

bool LogContains(const QString& text)
{
    return std::ranges::any_of(Log::History(),
                               [&](const LogEntry& entry) { return entry.Text.contains(text); });
}

} // namespace Dravik::VelantoConnect::Testing
