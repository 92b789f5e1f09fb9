/*
 * Implements the chained setters, which write into the builder's two structs and return the same
 * object. Nothing shows until the const `Pop` hands both structs to `PopupManager`, so a kept
 * builder can be popped again. The static shortcuts each begin with a fresh builder and thus with
 * the default properties.
 */
#include "ui/toasts/Popup.h"

#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/PopupManager.h"

namespace Dravik::VelantoConnect {

Popup& Popup::Text(const QString& text, Rgba color)
{
    m_data.Title = text;
    // The colour is written on each call, so leaving it out resets an earlier text colour to
    // white.
    return Text(color);
}

Popup& Popup::Text(Rgba color)
{
    m_properties.TextColor = color;
    return *this;
}

Popup& Popup::Icon(const Sprite& sprite, bool loadingIcon)
{
    return Icon(sprite, Rgba::White(), loadingIcon);
}

Popup& Popup::Icon(const Sprite& sprite, Rgba color, bool loadingIcon)
{
    m_data.Icon = sprite;
    // Overwrites the flag even when the argument is left out, so `Loading()` has to come after
    // `Icon` in a chain.
    m_properties.IconIsLoading = loadingIcon;
    return Icon(color);
}

Popup& Popup::Icon(Rgba color)
{
    m_properties.IconColor = color;
    return *this;
}

Popup& Popup::Background(Rgba color)
{
    m_properties.BackgroundColor = color;
    return *this;
}

Popup& Popup::Color(Rgba textColor, Rgba iconColor, Rgba backgroundColor)
{
    return Text(textColor).Icon(iconColor).Background(backgroundColor);
}

Popup& Popup::Time(float seconds)
{
    m_properties.Time = seconds;
    return *this;
}

Popup& Popup::Loading()
{
    m_properties.IconIsLoading = true;
    return *this;
}

void Popup::Pop() const
{
    PopupManager::Pop(m_data, m_properties);
}

void Popup::Pop(const QString& text, float seconds)
{
    New().Text(text).Time(seconds).Pop();
}

void Popup::Pop(const QString& text, Rgba background, float seconds)
{
    New().Text(text).Background(background).Time(seconds).Pop();
}

void Popup::Done(const QString& text, Rgba background)
{
    New().Text(text).Background(background).Icon(RuntimeAssets::Success).Time(1).Pop();
}

void Popup::Kill()
{
    // Takes away toasts that are still shrinking as well.
    PopupManager::ForceKillActivePopup();
}

} // namespace Dravik::VelantoConnect
