#pragma once

#include "editor/toolbox/ITool.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// A named group of tools, which it owns.
class ToolCategory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The toolbox has them")
    Q_PROPERTY(QString name READ GetName CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* views READ Views CONSTANT)

public:
    explicit ToolCategory(const QString& name)
        : m_name(name.trimmed())
    {}

    QString GetName() const { return m_name; }
    const std::vector<std::unique_ptr<ITool>>& GetTools() const { return m_tools; }
    ObjectListModel* Views() { return &m_views; }

    template <std::derived_from<ITool> Tool, typename... Arguments>
    void RegisterTool(Arguments&... arguments)
    {
        ITool& tool = *m_tools.emplace_back(std::make_unique<Tool>(arguments...));
        tool.OnStart();
        // The list would take over a view without a parent. This one leaves it again with its tool.
        tool.GetView().setParent(this);
        m_views.Append(&tool.GetView());
    }

private:
    QString m_name;
    std::vector<std::unique_ptr<ITool>> m_tools;
    ObjectList<ToolView> m_views;
};

} // namespace Dravik::VelantoConnect
