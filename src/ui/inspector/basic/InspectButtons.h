/*
 * Provides controls that the user clicks: plain and icon buttons, and a toggle that remembers
 * whether it is on. A click enters from the view through the invokable `click`, which raises the
 * button's event or flips the toggle. What the setters store reaches the view through properties
 * that share one `changed` signal.
 */
#pragma once

#include "core/behaviours/ValueEvents.h"
#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

#include <QColor>

namespace Dravik::VelantoConnect {

class InspectButton : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool accent MEMBER m_accent NOTIFY changed)
    /// Invalid while the theme's colours apply.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor highlightColor MEMBER m_highlightColor NOTIFY changed)

public:
    InspectButton();

    InspectButton* Set(const QString& title, Action action);
    void SetText(const QString& text) { SetTitle(text); }
    void AddOnClickListener(Action action);
    /// Makes this the main action of its window or page.
    void SetAccent(bool accent) { Change(m_accent, accent); }

    Color GetColor() const { return Color::From(m_color); }
    /// Also sets the highlight to a lighter shade.
    void SetColor(Color color);
    Color HighlightColor() const { return Color::From(m_highlightColor); }
    void SetHighlightColor(Color color) { Change(m_highlightColor, color.ToQColor()); }

    Q_INVOKABLE void click() { m_onClick.Raise(); }

protected:
    // Protected so that `InspectIconButton` can fill it, while the property for the view stays
    // here.
    Sprite m_icon;

private:
    bool m_accent = false;
    QColor m_color;
    QColor m_highlightColor;
    Event<> m_onClick;
};

// Its own `Set` would hide the inherited one, so the using declaration brings that back; the
// three-argument form stores the icon and passes the rest on to it. Without Q_OBJECT it keeps the
// meta-object and properties of `InspectButton`.
class InspectIconButton : public InspectButton
{
public:
    using InspectButton::Set;
    InspectIconButton* Set(const QString& title, const Sprite& icon, Action action);
};

class InspectToggle : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(int pixelSize MEMBER m_pixelSize NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY changed)

public:
    InspectToggle();

    InspectToggle* Set(const QString& title, bool startValue, const Sprite& icon = {});
    InspectToggle* SetFontSize(double fontSize);
    bool IsOn() const { return m_on; }
    // Does not raise `OnToggleChanged`, so code can set the state without its listeners taking it
    // for a click.
    void SetToggle(bool on) { Change(m_on, on); }
    void SetBackground(Color color) { Change(m_background, color.ToQColor()); }
    /// The width of the caption.
    double GetPreferredWidth() const;

    /// Raised only when the user switches it.
    BoolEvent OnToggleChanged;

    Q_INVOKABLE void click();

private:
    bool m_on = false;
    Sprite m_icon;
    // The same as `InspectorFontPixels` gives for the ordinary size 22.
    int m_pixelSize = 14;
    QColor m_background = Qt::transparent;
};

} // namespace Dravik::VelantoConnect
