#pragma once

#include "platform/loop/SingletonBase.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The presenter's breadcrumb: the open groups, which can be clicked, and the active scene.
class SunumOrtaBaslikModulu : public QObject, public SingletonBase<SunumOrtaBaslikModulu>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the navigation panel")
    /// The presentation's name while no group is open.
    Q_PROPERTY(QStringList groupTexts MEMBER m_groupTexts NOTIFY changed)
    Q_PROPERTY(QString sceneText MEMBER m_sceneText NOTIFY changed)

public:
    SunumOrtaBaslikModulu();

    /// Acts as a click on that level's row.
    Q_INVOKABLE void clickGroup(int level);

signals:
    void changed();

private:
    void onRefresh() override;

    QStringList m_groupTexts;
    QString m_sceneText;
};

} // namespace Dravik::VelantoConnect
