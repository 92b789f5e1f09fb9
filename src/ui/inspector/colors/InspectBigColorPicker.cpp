/*
 * Keeps one colour in step as RGB and as HSV. Input from the view, a channel number or a hex code,
 * ends in one of the two `AssignColor` overloads. Each brings the other form up to date before
 * `RaiseChanged` tells the view and then the listeners, so a listener can read either form.
 */
#include "ui/inspector/colors/InspectBigColorPicker.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Dravik::VelantoConnect {

InspectBigColorPicker::InspectBigColorPicker()
    : InspectElement("BigColorPickerView")
{}

template <typename Self>
auto& InspectBigColorPicker::Channel(Self& self, ColorValues type)
{
    // The order must match `ColorValues`, whose number is the index here.
    const std::array channels{&self.m_color.r, &self.m_color.g,    &self.m_color.b,   &self.m_color.a,
                              &self.m_hue,     &self.m_saturation, &self.m_brightness};
    return *channels.at(static_cast<std::size_t>(type));
}

float InspectBigColorPicker::GetValue(ColorValues type) const
{
    return Channel(*this, type);
}

void InspectBigColorPicker::AssignColor(Color color)
{
    if (std::exchange(m_color, color) == color)
        return;
    RecomputeHsv();
    RaiseChanged();
}

void InspectBigColorPicker::AssignColor(ColorValues type, float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    // Writes the channel in place; what follows only derives the other form from it.
    if (std::exchange(Channel(*this, type), value) == value)
        return;
    // Relies on the three HSV entries coming last in the enum. HSV is not recomputed from the new
    // colour, so a saturation moved to 0 and back keeps its hue. `fromHsvF` yields an opaque
    // colour, hence the alpha is put back.
    if (type >= ColorValues::Hue)
        m_color = Color::From(QColor::fromHsvF(m_hue, m_saturation, m_brightness)).WithAlpha(m_color.a);
    else if (type != ColorValues::A)
        RecomputeHsv();
    RaiseChanged();
}

void InspectBigColorPicker::ToggleColorSliders()
{
    // Each flag flips by itself, so the two swap only while they differ, as they do by default.
    m_setup.ShowHsv = !m_setup.ShowHsv;
    m_setup.ShowRgb = !m_setup.ShowRgb;
    emit changed();
}

void InspectBigColorPicker::RecomputeHsv()
{
    ShownColor().getHsvF(&m_hue, &m_saturation, &m_brightness);
    // Qt gives greys a hue of -1.
    m_hue = std::max(m_hue, 0.0f);
}

void InspectBigColorPicker::RaiseChanged()
{
    emit changed();
    onValueChanged.Raise(m_color);
    onHSVChanged.Raise(m_hue, m_saturation, m_brightness);
}

QString InspectBigColorPicker::Code() const
{
    // Qt puts alpha first: opaque red is "#ffff0000", whose first pair moves to the end and gives
    // "#FF0000FF".
    const QString alpha = ShownColor().name(QColor::HexArgb).mid(1, 2);
    return (ShownColor().name() + (m_setup.ShowAlpha ? alpha : QString())).toUpper();
}

QVariantList InspectBigColorPicker::Channels() const
{
    return {m_color.r, m_color.g, m_color.b, m_color.a, m_hue, m_saturation, m_brightness};
}

void InspectBigColorPicker::assign(int channel, double value)
{
    Guarded([&] { AssignColor(static_cast<ColorValues>(channel), static_cast<float>(value)); });
}

void InspectBigColorPicker::assignCode(QString code)
{
    static const QRegularExpression pattern("^#?([[:xdigit:]]{6})([[:xdigit:]]{2})?$");
    const auto match = pattern.match(code.trimmed());
    // The code holds only 8 bits a channel, so entering the shown code again must not replace the
    // finer stored values.
    if (!match.hasMatch() || code.compare(Code(), Qt::CaseInsensitive) == 0)
        return;
    const bool hasAlpha = m_setup.ShowAlpha && match.hasCaptured(2);
    // "80" is 128, which gives about 0.502.
    const float alpha = hasAlpha ? static_cast<float>(match.captured(2).toInt(nullptr, 16)) / 255 : m_color.a;
    AssignColor(Color::From(QColor('#' + match.captured(1))).WithAlpha(alpha));
}

} // namespace Dravik::VelantoConnect
