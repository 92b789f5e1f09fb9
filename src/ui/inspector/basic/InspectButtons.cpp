/*
 * Lets buttons gather click actions in an event, while a toggle flips a stored state and then
 * reports it. The `Set` methods return the element itself, so calls can be chained.
 */
#include "ui/inspector/basic/InspectButtons.h"

#include "ui/extensions/ColorExtensions.h"

#include <QFontMetricsF>

namespace Dravik::VelantoConnect {

InspectButton::InspectButton()
    : InspectControl("ButtonView")
{}

InspectButton* InspectButton::Set(const QString& title, Action action)
{
    SetTitle(title);
    AddOnClickListener(std::move(action));
    return this;
}

void InspectButton::AddOnClickListener(Action action)
{
    // An empty action is not attached, so a button can be set up without one.
    if (action)
        m_onClick.Attach(this, std::move(action));
}

void InspectButton::SetColor(Color color)
{
    Change(m_color, color.ToQColor());
    // Overwrites an earlier highlight; a caller that wants its own shade sets it after the colour.
    SetHighlightColor(ColorExtensions::Lighter(color));
}

InspectIconButton* InspectIconButton::Set(const QString& title, const Sprite& icon, Action action)
{
    Change(m_icon, icon);
    Set(title, std::move(action));
    return this;
}

InspectToggle::InspectToggle()
    : InspectControl("ToggleView")
{}

InspectToggle* InspectToggle::Set(const QString& title, bool startValue, const Sprite& icon)
{
    // An empty icon keeps the one already set.
    if (!icon.IsEmpty())
        Change(m_icon, icon);
    SetTitle(title);
    SetToggle(startValue);
    return this;
}

InspectToggle* InspectToggle::SetFontSize(double fontSize)
{
    Change(m_pixelSize, InspectorFontPixels(fontSize));
    return this;
}

double InspectToggle::GetPreferredWidth() const
{
    QFont font("Inter");
    font.setPixelSize(m_pixelSize);
    return QFontMetricsF(font).horizontalAdvance(Title());
}

void InspectToggle::click()
{
    // The state changes before the event, so a listener that reads `IsOn` sees the new value.
    SetToggle(!m_on);
    OnToggleChanged.Raise(m_on);
}

} // namespace Dravik::VelantoConnect
