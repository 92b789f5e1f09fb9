/*
 * Gives QML a singleton of facts that hold for the whole run, and C++ a compile-time flag for
 * development builds.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

#ifdef NDEBUG
inline constexpr bool IsDevelopmentBuild = false;
#else
inline constexpr bool IsDevelopmentBuild = true;
#endif

/// What QML may know about this build and edition.
class Build : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool mobile READ IsMobile CONSTANT)
    Q_PROPERTY(bool development READ IsDevelopment CONSTANT)
    Q_PROPERTY(bool testServer READ UsesTestServer CONSTANT)
    Q_PROPERTY(QString version READ Version CONSTANT)

public:
    // The property is CONSTANT, so a QML binding does not follow a later change.
    bool IsMobile() const;
    bool IsDevelopment() const { return IsDevelopmentBuild; }
    bool UsesTestServer() const;
    QString Version() const;
};

} // namespace Dravik::VelantoConnect
