#pragma once

#include "platform/loop/TaskOwner.h"
#include "platform/system/Log.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

QT_BEGIN_NAMESPACE
/// Lets a failed expectation show texts instead of bytes.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

/// What every test can rely on. Under CTest each test is a process of its own, so static state starts
/// fresh. It has a QGuiApplication, an empty folder with an empty preference store in it, and a frame loop
/// that moves only when the test steps it. A QML warning fails it.
namespace Dravik::VelantoConnect::Testing {

/// This test's own folder, without a separator at the end. It is removed afterwards.
QString TempFolder();

/// The path of a file below tests/support/fixtures.
QString FixturePath(const QString& name);

/// Steps frames of 1/60 s without sleeping, handling Qt's events and deferred deletions between them.
void StepFrames(int count = 1);
void StepSeconds(double seconds);

/// Steps frames until the condition holds, leaving real time for sockets and processes in between.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double realSecondsAtMost = 20);

/// Whether a log entry of this test contains the text.
bool LogContains(const QString& text);

/// Runs a task to its end and gives its result. Throws, and so fails the test, when it does not get there.
template <typename T>
T RunTask(Task<T> task, double realSecondsAtMost = 30)
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    TaskOwner owner;
    owner.Run(std::move(task), [&result](auto... value) { result.emplace(std::move(value)...); });
    if (!StepUntil([&owner] { return owner.IsIdle(); }, realSecondsAtMost) || !result)
        throw std::runtime_error("The task threw or did not finish.");
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace Dravik::VelantoConnect::Testing
