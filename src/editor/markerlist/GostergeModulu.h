#pragma once

#include "platform/loop/SingletonBase.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The marker panel. Every change of the selection or of the scene's markers ends in its `Refresh`, which it
/// passes on to the selection module.
class GostergeModulu : public QObject, public SingletonBase<GostergeModulu>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool canPaste MEMBER m_canPaste NOTIFY changed)

public:
    GostergeModulu();

    /// Selects all.
    Q_INVOKABLE void tiklandi_tumunu_sec() const;
    /// Pastes the copied markers.
    Q_INVOKABLE void tiklandi_gostergeleri_yapistir() const;
    /// Opens the menu of the marker commands.
    Q_INVOKABLE void showMenu() const;

signals:
    void changed();

private:
    void onRefresh() override;

    bool m_isShown = false;
    bool m_canPaste = false;
};

} // namespace Dravik::VelantoConnect
