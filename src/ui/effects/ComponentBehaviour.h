#pragma once

#include "platform/loop/Behaviour.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// A behaviour that is declared inside a QML item and acts on it, or on another `target`. It is enabled
/// while `enabled` is set and that item is visible.
class ComponentBehaviour : public Behaviour, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER m_wanted NOTIFY enabledChanged)

public:
    explicit ComponentBehaviour(QObject* parent = nullptr);

    QQuickItem* Target() const;
    void SetTarget(QQuickItem* target);

    void classBegin() override { SetEnabled(false); }
    void componentComplete() override;

signals:
    void changed();
    void enabledChanged();

private:
    void FollowVisibility();

    QPointer<QQuickItem> m_target;
    bool m_wanted = true;
};

} // namespace Dravik::VelantoConnect
