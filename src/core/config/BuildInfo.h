#pragma once

#include "core/state/Static.h"

#include <qqml.h>

namespace Dravik::VelantoConnect {

/// What QML needs to know about this build: a part that the mobile edition or a release lacks binds its
/// `visible` or its loader's `active` to these.
class BuildInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isMobile READ IsMobile CONSTANT)
    Q_PROPERTY(bool isDebugBuild READ IsDebugBuild CONSTANT)
    Q_PROPERTY(QString versionLabel READ VersionLabel NOTIFY languageChanged)
    Q_PROPERTY(QString editorVersionHelp READ EditorVersionHelp CONSTANT)

public:
    explicit BuildInfo(QObject* parent = nullptr);

    static bool IsMobile() { return Static::IsMobile; }
    static bool IsDebugBuild();
    /// Says so when the test server is in use.
    static QString VersionLabel();
    static QString EditorVersionHelp();

signals:
    void languageChanged();
};

} // namespace Dravik::VelantoConnect
