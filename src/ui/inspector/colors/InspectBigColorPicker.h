#pragma once

#include "core/behaviours/ValueEvents.h"
#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

enum class ColorValues { R, G, B, A, Hue, Saturation, Value };

/// Which parts of the big picker are shown.
struct ColorPickerSetup
{
    enum Header { Hide, ShowColor, ShowColorCode, ShowAll };

    Q_GADGET
    Q_PROPERTY(bool showRgb MEMBER ShowRgb)
    Q_PROPERTY(bool showHsv MEMBER ShowHsv)
    Q_PROPERTY(bool showAlpha MEMBER ShowAlpha)
    Q_PROPERTY(bool showColorBox MEMBER ShowColorBox)
    Q_PROPERTY(bool showToggle MEMBER ShowColorSliderToggle)
    Q_PROPERTY(bool showPreview READ ShowsPreview)
    Q_PROPERTY(bool showCode READ ShowsCode)

public:
    bool ShowRgb = true;
    bool ShowHsv = false;
    bool ShowAlpha = true;
    bool ShowColorBox = true;
    bool ShowColorSliderToggle = true;
    Header ShowHeader = ShowAll;

    bool ShowsPreview() const { return ShowHeader == ShowColor || ShowHeader == ShowAll; }
    bool ShowsCode() const { return ShowHeader == ShowColorCode || ShowHeader == ShowAll; }
    friend bool operator==(const ColorPickerSetup&, const ColorPickerSetup&) = default;
};

/// The full colour picker. It keeps its colour both as RGB and as HSV; every channel runs from 0 to 1.
class InspectBigColorPicker : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::ColorPickerSetup setup READ Setup NOTIFY changed)
    Q_PROPERTY(QColor color READ ShownColor NOTIFY changed)
    Q_PROPERTY(QString code READ Code NOTIFY changed)
    /// In the order of `ColorValues`.
    Q_PROPERTY(QVariantList channels READ Channels NOTIFY changed)

public:
    InspectBigColorPicker();

    ColorPickerSetup Setup() const { return m_setup; }
    void SetSetup(const ColorPickerSetup& setup) { Change(m_setup, setup); }

    Color CurrentColor() const { return m_color; }
    /// These two raise the events unless nothing changes.
    void AssignColor(Color color);
    void AssignColor(ColorValues type, float value);
    void SetCurrentColor(Color color) { AssignColor(color); }
    float GetValue(ColorValues type) const;
    void ToggleColorSliders();

    ColorEvent onValueChanged;
    /// Hue, saturation and value.
    Event<float, float, float> onHSVChanged;

    QColor ShownColor() const { return m_color.ToQColor(); }
    /// "#RRGGBB", with "AA" behind it while alpha is shown.
    QString Code() const;
    QVariantList Channels() const;
    Q_INVOKABLE void assign(int channel, double value);
    /// A text that is no colour code is ignored; one without alpha keeps the alpha.
    Q_INVOKABLE void assignCode(QString code);
    Q_INVOKABLE void toggleSliders() { ToggleColorSliders(); }

private:
    template <typename Self>
    static auto& Channel(Self& self, ColorValues type);
    void RecomputeHsv();
    void RaiseChanged();

    ColorPickerSetup m_setup;
    Color m_color{1, 0, 0, 1};
    float m_hue = 0;
    float m_saturation = 1;
    float m_brightness = 1;
};

} // namespace Dravik::VelantoConnect
