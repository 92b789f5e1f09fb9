/*
 * Keeps a value within its range and shows it as a position and as text. Sliding and a finished
 * edit both go through slideTo, which clamps, shows and reports; loading data only shows it.
 */
#include "ui/inspector/inputs/InspectSlider.h"

#include "core/text/StringExtensions.h"

#include <cmath>
#include <stdexcept>

namespace Dravik::VelantoConnect {

InspectSlider::InspectSlider()
    : InspectElement("SliderView")
{}

void InspectSlider::ApplyData(SliderData data)
{
    if (data.Max <= data.Min)
        throw std::invalid_argument("InspectSlider Max value can't be lower or equal to Slider min value.");
    if (data.Value > data.Max || data.Value < data.Min)
        throw std::invalid_argument(
            "InspectSlider initialize value can't be lower or higher than max&min values");
    m_data = std::move(data);
    ShowValue();
}

void InspectSlider::slideTo(double value)
{
    // Drops a pending edit, so that a later FinishEditing does not apply its old text over this
    // value.
    m_typing = false;
    m_data.Value = static_cast<float>(std::clamp<double>(value, m_data.Min, m_data.Max));
    ShowValue();
    Guarded([this] { Invoke(m_data.OnValueChanged, ReportedValue()); });
}

void InspectSlider::edit(const QString& text)
{
    m_typing = true;
    Change(m_text, text);
}

void InspectSlider::FinishEditing()
{
    // Text that is no number selects the minimum.
    if (m_typing)
        slideTo(StringExtensions::ParseDecimal(m_text).value_or(m_data.Min));
}

float InspectSlider::ReportedValue() const
{
    // The stored value keeps its fraction. In the default rounding mode a half goes to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return m_data.Round ? std::nearbyint(m_data.Value) : m_data.Value;
}

void InspectSlider::ShowValue()
{
    m_text = QString::number(ReportedValue(), 'f', m_data.Round ? 0 : 2);
    emit changed();
}

} // namespace Dravik::VelantoConnect
