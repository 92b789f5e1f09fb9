#pragma once

#include <QColor>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// What the connection indicator shows.
class ConnectionStatusView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool connected READ IsConnected NOTIFY changed)
    Q_PROPERTY(QColor color READ Tint NOTIFY changed)

public:
    explicit ConnectionStatusView(QObject* parent = nullptr);

    /// Never while nobody is signed in, since nothing is being tested then.
    static bool IsConnected();
    static QColor Tint();

signals:
    void changed();
};

} // namespace Dravik::VelantoConnect
