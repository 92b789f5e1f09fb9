#pragma once

#include "model/Records.h"
#include "model/messages/WfsMessages.h"
#include "platform/loop/Event.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// A row of the connection window: one attribute of the layer, and what of a scene it fills.
class WfsAttributeAdaptorView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the connection window")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString sample READ Sample CONSTANT)
    Q_PROPERTY(QString label READ Label NOTIFY labelChanged)
    Q_PROPERTY(QColor color READ ButtonColor NOTIFY labelChanged)

public:
    WfsAttributeAdaptorView(WfsSimpleData simpleData, std::vector<VelantoAttribute> offeredTargets);

    /// Opens the window in which the targets are chosen.
    Q_INVOKABLE void chooseTargets();
    void onToggleClicked(bool on, VelantoAttribute target, int referralSceneId = 0);
    void onImageToggleClicked(bool on, const DataSource& source)
    {
        onToggleClicked(on, VelantoAttribute::ImageQuery, source.SceneId);
    }
    /// Gives up a target.
    void Kick(VelantoAttribute target);
    void RefreshLabel() { emit labelChanged(); }

    QString Name() const { return m_simpleData.Name; }
    QString Sample() const { return '"' + m_simpleData.Value + '"'; }
    QString Label() const;
    QColor ButtonColor() const;

    /// In the order in which they were made.
    std::vector<WfsAttributeAdaptor> AttributeAdaptors;
    /// The user has bound a target to this row (true) or taken it away.
    Event<VelantoAttribute, bool> OnBindingChanged;

signals:
    void labelChanged();

private:
    WfsSimpleData m_simpleData;
    std::vector<VelantoAttribute> m_offeredTargets;
};

} // namespace Dravik::VelantoConnect
