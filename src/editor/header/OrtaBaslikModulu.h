#pragma once

#include "platform/loop/SingletonBase.h"

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The breadcrumb: the way to the open scene, or without one to the active group, in upper case.
class OrtaBaslikModulu : public QObject, public SingletonBase<OrtaBaslikModulu>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(QStringList path READ Path NOTIFY changed)
    Q_PROPERTY(bool hasScene MEMBER m_hasScene NOTIFY changed)

public:
    OrtaBaslikModulu();

    QStringList Path() const { return m_path; }

signals:
    void changed();

private:
    void onRefresh() override;

    QStringList m_path;
    bool m_hasScene = false;
};

} // namespace Dravik::VelantoConnect
