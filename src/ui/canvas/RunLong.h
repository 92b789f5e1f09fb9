#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace Dravik::VelantoConnect {

/// Base of a QObject that is created on first use and lives as long as the application. T befriends it and
/// keeps its constructor private.
template <typename T>
class RunLong
{
public:
    static T& Instance()
    {
        static QPointer<T> instance;
        if (!instance) {
            instance = new T;
            instance->setParent(QCoreApplication::instance());
        }
        return *instance;
    }
};

} // namespace Dravik::VelantoConnect
