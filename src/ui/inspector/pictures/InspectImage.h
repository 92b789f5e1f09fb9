/*
 * Holds the state that views display for pictures, a picture chooser and a marker swatch, and
 * turns clicks on the first two into events. Colours are stored as QColor, the type the properties
 * expose, and converted to and from Color in the getters and setters. What a click leads to is
 * decided by whoever attaches to the event.
 */
#pragma once

#include "platform/math/Color.h"
#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

/// A picture that can be clicked. Give it a title to name it for assistive technology.
class InspectImage : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::Sprite image READ Image NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY changed)
    Q_PROPERTY(bool preserveAspect READ PreserveAspect NOTIFY changed)
    Q_PROPERTY(double angle MEMBER m_angle NOTIFY changed)
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY changed)

public:
    InspectImage()
        : InspectControl("InspectImageView")
    {}

    /// Takes a QImage too.
    InspectImage* Set(const Sprite& sprite)
    {
        Change(m_image, sprite);
        // Lets the caller chain further calls on the element in one statement.
        return this;
    }
    Sprite Image() const { return m_image; }

    Color GetColor() const { return Color::From(m_color); }
    void SetColor(Color color) { Change(m_color, color.ToQColor()); }
    Color BackgroundColor() const { return Color::From(m_background); }
    void SetBackgroundColor(Color color) { Change(m_background, color.ToQColor()); }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(m_preserveAspect, preserve); }
    /// Degrees, anticlockwise.
    void Rotate(double angle) { Change(m_angle, angle); }
    // Replaces the factor instead of multiplying it, so Scale(2) called twice leaves 2. Rotate
    // works the same way: 90 degrees twice stays 90.
    void Scale(double scale) { Change(m_scale, scale); }

    // Carries no argument, so a receiver shared by several pictures cannot tell from it which one
    // was clicked.
    Event<> OnClick;

    Q_INVOKABLE void click() { OnClick.Raise(); }

private:
    Sprite m_image;
    QColor m_color = Qt::white;
    QColor m_background = Qt::transparent;
    bool m_preserveAspect = true;
    double m_angle = 0;
    double m_scale = 1;
};

/// A picture the size of a control.
class InspectIcon : public InspectImage
{
public:
    InspectIcon()
    {
        // Only the starting size: it is set in the constructor, so a caller can still choose
        // another one afterwards.
        constexpr double Side = 36;
        SetWidth(Side);
        SetHeight(Side);
    }
};

/// A preview with buttons to add and to remove a picture; the caller gives the buttons their meaning.
class InspectImageSelect : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QImage preview MEMBER m_preview NOTIFY changed)

public:
    InspectImageSelect()
        : InspectElement("ImageSelectView")
    {}

    // The only place that changes the preview. Neither add nor remove touches it, so their
    // receivers must call this to show the result; a default QImage brings back the initial empty
    // state.
    void SetPreviewImage(const QImage& image) { Change(m_preview, image); }

    Event<> OnAddClicked;
    Event<> OnRemoveClicked;

    Q_INVOKABLE void add() { OnAddClicked.Raise(); }
    Q_INVOKABLE void remove() { OnRemoveClicked.Raise(); }

private:
    QImage m_preview;
};

/// A swatch of a marker's colours.
class InspectMapMarkerVisualizer : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY changed)
    Q_PROPERTY(QColor outline MEMBER m_outline NOTIFY changed)
    Q_PROPERTY(bool stroke READ StrokeEnabled NOTIFY changed)

public:
    InspectMapMarkerVisualizer()
        : InspectElement("MarkerSwatchView")
    {}

    Color BackgroundColor() const { return Color::From(m_background); }
    void SetBackgroundColor(Color color) { Change(m_background, color.ToQColor()); }
    Color OutlineColor() const { return Color::From(m_outline); }
    // Setting the colour does not turn on the stroke, which starts off; that takes
    // SetStrokeEnabled.
    void SetOutlineColor(Color color) { Change(m_outline, color.ToQColor()); }
    bool StrokeEnabled() const { return m_stroke; }
    void SetStrokeEnabled(bool enabled) { Change(m_stroke, enabled); }

private:
    QColor m_background = Qt::white;
    QColor m_outline = Qt::white;
    bool m_stroke = false;
};

} // namespace Dravik::VelantoConnect
