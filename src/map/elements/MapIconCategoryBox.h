#pragma once

#include "core/text/STR.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// Whether one category of map icons is switched on. MapIconCategoryRow.qml shows it.
class MapIconCategoryBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryName READ CategoryName NOTIFY categoryChanged)
    Q_PROPERTY(bool isOn MEMBER IsOn NOTIFY isOnChanged)

public:
    using QObject::QObject;

    QString CategoryValue;
    bool IsOn = false;

    void Init(const QString& categoryValue)
    {
        CategoryValue = categoryValue;
        emit categoryChanged();
    }

    /// The key itself for a category that has no name.
    QString CategoryName() const { return STR::IconCategoryName.value(CategoryValue, CategoryValue); }

signals:
    void categoryChanged();
    void isOnChanged();
};

} // namespace Dravik::VelantoConnect
