/*
 * Turns typed text and sideways drags into a number. Both paths meet in Commit, which clamps, lets
 * Show store and display the value, and then reports m_value, so an integer field reports the
 * truncated number. Show by itself neither clamps nor reports.
 */
#include "ui/inspector/inputs/InspectNumberInput.h"

#include "core/text/StringExtensions.h"
#include "ui/dialogs/RayBlocker.h"

#include <charconv>
#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

constexpr double PixelsPerUnit = 10;

/// The fewest digits that read back as the same float, without an exponent.
QString ShortestText(float value)
{
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

} // namespace

InspectNumberInput::InspectNumberInput(Kind kind)
    : InspectField("NumberInputView")
    , m_kind(kind)
{}

InspectNumberInput::~InspectNumberInput()
{
    endDrag();
}

void InspectNumberInput::edit(const QString& text)
{
    BeginEditing();
    Change(m_text, text);
}

void InspectNumberInput::OnEditEnded()
{
    // Text that is no number becomes the minimum if the caller set one, and that is reported;
    // otherwise the last value comes back silently.
    if (const auto typed = StringExtensions::ParseDecimal(m_text))
        Commit(*typed);
    else if (m_hasMin)
        Commit(m_min);
    else
        Show(m_value);
}

void InspectNumberInput::Commit(double value)
{
    Show(std::isnan(value) ? m_min : std::max(m_min, std::min(value, m_max)));
    Invoke(m_report, m_value);
}

void InspectNumberInput::Show(double value)
{
    const bool isInteger = m_kind == Kind::Integer;
    // Adding zero turns a negative zero into a plain one.
    m_value = (isInteger ? std::trunc(value) : value) + 0.0;
    Change(m_text, isInteger ? QString::number(m_value, 'f', 0) : ShortestText(static_cast<float>(m_value)));
}

void InspectNumberInput::beginDrag()
{
    m_dragStart = StringExtensions::ParseDecimal(m_text).value_or(m_value);
    RayBlocker::IsDraggingNumber = true;
}

void InspectNumberInput::dragBy(double pixels)
{
    // The start stays fixed during a drag, so pixels is the whole distance from it, not the latest
    // step. From 5, a distance of 23 gives 7.3, which an integer field cuts to 7.
    if (m_dragStart)
        Guarded([&] { Commit(std::round((*m_dragStart + pixels / PixelsPerUnit) * 10) / 10); });
}

void InspectNumberInput::endDrag()
{
    // The shared flag is cleared only if this field was dragging, so destroying an idle field does
    // not end the drag of another.
    if (std::exchange(m_dragStart, std::nullopt))
        RayBlocker::IsDraggingNumber = false;
}

} // namespace Dravik::VelantoConnect
