#pragma once

#include "model/Records.h"
#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

struct DataSourceListItemData
{
    static constexpr Color AddColor{0, 0.58f, 0.58f, 1};
    static constexpr Color RemoveColor{0.44f, 0, 0, 1};

    /// What a click does, shown under the pointer.
    QString Description;
    /// The row has a filter button.
    bool Filter = false;
    Color HighlightColor = AddColor;
    Sprite Icon;
    Action OnClick;
    Action OnFilterClick;
    /// May be null.
    DataSourcePtr Source;
    QString Title;
};

/// A row that stands for a data source. It follows the source's filters and polygon fill by itself.
class InspectDataSourceListItemView : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added to a container")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite sprite READ Icon NOTIFY changed)
    Q_PROPERTY(QColor highlightColor READ HighlightColor NOTIFY changed)
    Q_PROPERTY(bool hasFilterButton READ HasFilterButton NOTIFY changed)
    Q_PROPERTY(bool filtered MEMBER m_isFiltered NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_isFilled NOTIFY changed)

public:
    InspectDataSourceListItemView();

    void SetContext(DataSourceListItemData data);

    QString Title() const { return m_data.Title; }
    QString Description() const { return m_data.Description; }
    Sprite Icon() const { return m_data.Icon; }
    QColor HighlightColor() const { return m_data.HighlightColor.ToQColor(); }
    bool HasFilterButton() const { return m_data.Filter; }

    Q_INVOKABLE void click();
    Q_INVOKABLE void clickFilter();

private:
    void FollowSource();

    DataSourceListItemData m_data;
    bool m_isFiltered = false;
    bool m_isFilled = false;
};

} // namespace Dravik::VelantoConnect
