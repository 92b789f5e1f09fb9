/*
 * Declares a number field that works in double, and two thin variants of it for float and int.
 * Apply takes the title, limits and callback from the typed data and shows the value without
 * clamping or reporting it, whereas Commit does both.
 */
#pragma once

#include "ui/inspector/InspectElement.h"

#include <limits>
#include <optional>

namespace Dravik::VelantoConnect {

template <typename T>
struct GenericInputData
{
    QString Title;
    T Value{};
    T Max = std::numeric_limits<T>::max();
    T Min = std::numeric_limits<T>::lowest();
    std::function<void(T)> OnValueChanged;
};

/// A number that is typed, or changed by dragging its caption sideways. It reports clamped values: a typed
/// one when the edit ends, a dragged one at once.
class InspectNumberInput : public InspectField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    ~InspectNumberInput() override;

    QString Text() const { return m_text; }

    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragBy(double pixels);
    Q_INVOKABLE void endDrag();

protected:
    enum class Kind { Decimal, Integer };

    explicit InspectNumberInput(Kind kind);

    template <typename T>
    void Apply(GenericInputData<T> data)
    {
        SetTitle(data.Title);
        m_min = data.Min;
        m_max = data.Max;
        // Tells a minimum the caller set from the default. The lowest float equals -max and the
        // lowest int is one less, so the strict test is false for both defaults and true for a
        // minimum of 0.
        m_hasMin = data.Min > -std::numeric_limits<T>::max();
        // Commit clamps to limits that came from T, so the cast back stays in its range.
        m_report = [report = std::move(data.OnValueChanged)](double value) {
            Invoke(report, static_cast<T>(value));
        };
        Show(data.Value);
    }
    void Commit(double value);
    void Show(double value);

private:
    void OnEditEnded() override;

    Kind m_kind;
    QString m_text;
    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    bool m_hasMin = false;
    // The number at which the drag began; empty while none is running.
    std::optional<double> m_dragStart;
    std::function<void(double)> m_report;
};

class InspectFloatInput : public InspectNumberInput
{
public:
    InspectFloatInput()
        : InspectNumberInput(Kind::Decimal)
    {
        // The base starts with both limits at 0, which would clamp every number to 0. Applying the
        // default data opens them to the full range.
        ApplyData({});
    }

    void ApplyData(GenericInputData<float> data) { Apply(std::move(data)); }
    /// Clamps, shows and reports.
    void SetValue(float value) { Commit(value); }
    void SetValueWithoutNotify(float value) { Show(value); }
};

class InspectIntInput : public InspectNumberInput
{
public:
    InspectIntInput()
        : InspectNumberInput(Kind::Integer)
    {
        ApplyData({});
    }

    void ApplyData(GenericInputData<int> data) { Apply(std::move(data)); }
};

} // namespace Dravik::VelantoConnect
