#pragma once

#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

struct SliderData
{
    float Max = 1;
    float Min = 0;
    std::function<void(float)> OnValueChanged;
    /// Shows and reports whole numbers.
    bool Round = false;
    QString Title;
    float Value = 0;
};

/// A slider with a box in which its number can also be typed.
class InspectSlider : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(float from READ Min NOTIFY changed)
    Q_PROPERTY(float to READ Max NOTIFY changed)
    Q_PROPERTY(float value READ Value NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)

public:
    InspectSlider();

    /// Throws `std::invalid_argument` for an empty range or a value outside it.
    void ApplyData(SliderData data);
    QString Title() const { return m_data.Title; }
    float Min() const { return m_data.Min; }
    float Max() const { return m_data.Max; }
    float Value() const { return m_data.Value; }

    Q_INVOKABLE void slideTo(double value);
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void endEdit() { FinishEditing(); }
    void FinishEditing() override;

private:
    float ReportedValue() const;
    void ShowValue();

    SliderData m_data;
    QString m_text;
    bool m_typing = false;
};

} // namespace Dravik::VelantoConnect
