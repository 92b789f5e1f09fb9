/*
 * Holds what a toast says, how it looks and how long it stays, and the builder that collects
 * these. `Popup` keeps one struct of each kind by value, and its setters return the builder itself
 * so that calls chain. A chain ends with `Pop()`, which passes the structs on.
 */
#pragma once

#include "platform/math/Color.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

struct PopupData
{
    QString Title;
    Sprite Icon;
};

struct PopupProperties
{
    static constexpr Color DefaultTextColor = Color::White();
    static constexpr Color DefaultIconColor = Color::White();
    static constexpr Color DefaultBackgroundColor{0.26f, 0.26f, 0.26f, 1};
    // A marker, not a duration: the manager compares with exactly this value and then sets no end
    // time for the toast.
    static constexpr float NoTimeLimit = -1;

    static PopupProperties DefaultProperties() { return {}; }

    Color TextColor = DefaultTextColor;
    Color IconColor = DefaultIconColor;
    Color BackgroundColor = DefaultBackgroundColor;
    /// Seconds.
    float Time = 2;
    bool IconIsLoading = false;
};

/// Builds a toast, a short message that needs no answer.
///
///     Popup::New().Text(text).Background(Popup::SuccessColor).Icon(RuntimeAssets::Success).Time(1).Pop();
class Popup
{
    using Rgba = VelantoConnect::Color;

public:
    static constexpr Rgba WarningColor{0.85f, 0.75f, 0.15f, 1};
    static constexpr Rgba ErrorColor{1, 0.16f, 0.2f, 1};
    static constexpr Rgba SuccessColor{0.41f, 1, 0.63f, 1};

    // The setters return a reference to the temporary made here, so keep the result of a chain as
    // a copy, not as a reference.
    static Popup New() { return {}; }

    Popup& Text(const QString& text, Rgba color = Rgba::White());
    // Changes the colour alone and leaves the text as it is.
    Popup& Text(Rgba color);
    Popup& Icon(const Sprite& sprite, bool loadingIcon = false);
    Popup& Icon(const Sprite& sprite, Rgba color, bool loadingIcon = false);
    Popup& Icon(Rgba color);
    Popup& Background(Rgba color);
    // Inside the class this name hides the `Color` type, hence the `Rgba` alias.
    Popup& Color(Rgba textColor, Rgba iconColor, Rgba backgroundColor);
    Popup& Time(float seconds);
    Popup& Infinity() { return Time(PopupProperties::NoTimeLimit); }
    Popup& Loading();
    void Pop() const;

    static void Pop(const QString& text, float seconds = 2);
    static void Pop(const QString& text, Rgba background, float seconds = 2);
    /// A second with the tick, for a click whose work nothing else on the screen shows.
    static void Done(const QString& text, Rgba background = SuccessColor);
    static void Kill();

private:
    PopupData m_data;
    PopupProperties m_properties;
};

} // namespace Dravik::VelantoConnect
