/*
 * Exposes one toast to QML through properties that share the `changed` signal, so a single emit
 * refreshes every binding. C++ creates the object and fills it by `SetContext`; the getters then
 * read from the stored copies. The shares for presence, typing and shine are moved by tweens that
 * `Animate` starts.
 */
#pragma once

#include "platform/motion/Tween.h"
#include "ui/canvas/Visual.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

/// One toast on screen. It pops in when it is created.
class PopupView : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ IconColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor NOTIFY changed)
    /// These run from 0 to 1.
    Q_PROPERTY(double presence MEMBER m_presence NOTIFY changed)
    Q_PROPERTY(double typedShare MEMBER m_typedShare NOTIFY changed)
    Q_PROPERTY(double shine MEMBER m_shine NOTIFY changed)

public:
    PopupView();

    void SetContext(const PopupData& data, const PopupProperties& properties);
    // The view does not remove itself: `onGone` runs when the shrinking is complete, and the
    // caller does the removal there.
    void Shrink(Action onGone);

    QString Text() const { return m_data.Title; }
    Sprite Icon() const { return m_data.Icon; }
    bool IsLoading() const { return m_properties.IconIsLoading; }
    // May differ from the colour that was set, since white turns black on a light background.
    QColor TextColor() const { return Readable(m_properties.TextColor); }
    QColor IconColor() const { return Readable(m_properties.IconColor); }
    QColor BackgroundColor() const { return m_properties.BackgroundColor.ToQColor(); }

private:
    QColor Readable(Color ink) const;
    // The tween keeps a reference to `value`, so pass a member of this object, not a local
    // variable.
    Tween Animate(double& value, double from, double to, double seconds);

    PopupData m_data;
    PopupProperties m_properties;
    double m_presence = 0;
    double m_typedShare = 0;
    double m_shine = 0;
    // Empty until the first `SetContext`, which therefore starts the typing and the shine.
    std::optional<double> m_filledAt;
};

} // namespace Dravik::VelantoConnect
