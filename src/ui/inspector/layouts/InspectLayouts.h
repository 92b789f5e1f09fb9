#pragma once

#include "ui/inspector/InspectContainer.h"

#include <QSizeF>

namespace Dravik::VelantoConnect {

class InspectVerticalLayout : public InspectContainer
{};

class InspectVerticalPanel : public InspectContainer
{};

/// A column on a surface of its own.
class InspectGroupContainer : public InspectContainer
{
public:
    InspectGroupContainer()
        : InspectContainer("GroupView")
    {
        SetPadding(12);
    }
};

/// Elements side by side. Those without a width share the room equally.
class InspectHorizontalLayout : public InspectContainer
{
public:
    InspectHorizontalLayout()
        : InspectContainer("RowView")
    {
        SetSpacing(8);
    }
};

/// Equal cells that wrap into rows.
class InspectGridLayout : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QSizeF cellSize MEMBER m_cellSize NOTIFY changed)

public:
    InspectGridLayout()
        : InspectContainer("CellGridView")
    {
        SetSpacing(8);
    }

    void SetCellSize(QSizeF size) { Change(m_cellSize, size); }

private:
    QSizeF m_cellSize{100, 100};
};

/// A column that scrolls. Without a height it grows with its content, up to a limit.
class InspectScrollView : public InspectContainer
{
public:
    explicit InspectScrollView(const QString& view = "ScrollingColumnView")
        : InspectContainer(view)
    {}
};

class InspectListView : public InspectScrollView
{
public:
    InspectListView() { SetSpacing(4); }
};

class InspectHorizontalScrollView : public InspectContainer
{
public:
    InspectHorizontalScrollView()
        : InspectContainer("ScrollingRowView")
    {}
};

} // namespace Dravik::VelantoConnect
