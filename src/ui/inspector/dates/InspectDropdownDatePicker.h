#pragma once

#include "model/sources/Filters.h"
#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

struct InspectDropdownDateData
{
    VelantoConnect::DateInfo DateInfo;
    std::function<void(VelantoConnect::DateInfo)> OnValueChanged;
};

/// The abbreviated Turkish month names, which the date elements show in both languages.
QStringList ShortMonthNames();

/// A date chosen from three lists. Every change is reported; an impossible date gets a red outline.
class InspectDropdownDatePicker : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    /// Day, month and year: the options of each list, and the index chosen in each. 0 is "not chosen".
    Q_PROPERTY(QVariantList lists READ Lists CONSTANT)
    Q_PROPERTY(QVariantList chosen READ Chosen NOTIFY changed)
    Q_PROPERTY(bool impossible MEMBER m_impossible NOTIFY changed)

public:
    enum Part { Day, Month, Year };

    InspectDropdownDatePicker();

    void ApplyData(InspectDropdownDateData data);
    void ExampleLoad();
    DateInfo GetDateInfo() const { return m_data.DateInfo; }

    QVariantList Lists() const;
    QVariantList Chosen() const;
    Q_INVOKABLE void choose(int part, int option);

private:
    InspectDropdownDateData m_data;
    int m_newestYear;
    bool m_impossible = false;
};

} // namespace Dravik::VelantoConnect
