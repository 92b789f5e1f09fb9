#pragma once

#include "platform/json/JsonFields.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

enum class IconCategory { Shapes, Vehicles, Humans, Markers, Environment, Buildings };

/// A choice from the built-in icon catalogue.
struct IconData
{
    IconCategory Category = IconCategory::Shapes;
    int CategoryIndex = 0;
    /// For information only: the category and the index choose the icon.
    QString IconName;

    JSON_FIELDS(Category, CategoryIndex, IconName)

    QString ToString() const
    {
        const QStringList names{"Shapes", "Vehicles", "Humans", "Markers", "Environment", "Buildings"};
        const int category = static_cast<int>(Category);
        return QString("Category[%1] CategoryIndex[%2] IconName[%3]")
            .arg(names.value(category, QString::number(category)), QString::number(CategoryIndex), IconName);
    }

    friend bool operator==(const IconData&, const IconData&) = default;
};

} // namespace Dravik::VelantoConnect
