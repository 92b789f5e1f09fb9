#pragma once

#include "settings/window/Settings.h"

namespace Dravik::VelantoConnect {

/// Lets a screen's QML open the settings window.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void show() { Guarded(Settings::ShowSettings); }
};

} // namespace Dravik::VelantoConnect
