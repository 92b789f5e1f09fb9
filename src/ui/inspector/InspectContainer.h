#pragma once

#include "platform/math/Color.h"
#include "ui/inspector/InspectElement.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// Holds elements and stacks them from top to bottom. One that is no child of another is shown with
/// `VisualView { visual: ... }`.
///
/// Elements are deleted later, so a handler may clear and refill the container that it runs in.
class InspectContainer : public InspectElement, public IFocusable, public Interactable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)
    Q_PROPERTY(double padding MEMBER m_padding NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY changed)

public:
    explicit InspectContainer(const QString& view = "ColumnView", const QString& module = "Ui");

    template <std::derived_from<InspectElement> T, typename... Arguments>
    T* Add(Arguments&&... arguments)
    {
        auto* element = new T(std::forward<Arguments>(arguments)...);
        Adopt(element);
        return element;
    }

    void Remove(const InspectElement* element) { Remove(element->Id()); }
    void Remove(QUuid id);
    void Clear();

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// In the order of adding.
    std::vector<InspectElement*> GetChildren() const { return m_children; }
    /// The leaves below this container, depth first, without the containers themselves.
    std::vector<InspectElement*> GetAllChildren() const { return GetChildrenOfType<InspectElement>(); }

    template <typename T>
    std::vector<T*> GetChildrenOfType() const
    {
        std::vector<T*> leaves;
        ForEachLeaf(Hidden::Include, [&leaves](InspectElement* leaf) {
            if (auto* match = dynamic_cast<T*>(leaf))
                leaves.push_back(match);
        });
        return leaves;
    }

    /// Focuses the last leaf that can take the keyboard.
    void Focus() override;
    bool IsFocused() const override;
    void TabFocus() { MoveFocus(+1); }
    void ShiftTabFocus() { MoveFocus(-1); }
    void SetInteractable(bool interactable) override;
    bool IsInteractable() const override { return true; }
    void FinishEditing() override;

    void SetSpacing(double spacing) { Change(m_spacing, spacing); }
    void SetPadding(double padding) { Change(m_padding, padding); }
    void SetBackground(Color color) { Change(m_background, color.ToQColor()); }

    /// The elements in the order in which they are shown.
    ObjectListModel* Rows() { return &m_rows; }

protected:
    /// False while the children are folded away.
    virtual bool ShowsChildren() const { return true; }

private:
    enum class Hidden { Include, Skip };

    void Adopt(InspectElement* element);
    void ForEachLeaf(Hidden hidden, const std::function<void(InspectElement*)>& visit) const;
    std::vector<IFocusable*> ShownFocusables() const;
    void MoveFocus(int step);

    std::vector<InspectElement*> m_children;
    ObjectList<InspectElement> m_rows;
    double m_spacing = 12;
    double m_padding = 0;
    QColor m_background = Qt::transparent;
};

struct InspectExtensions
{
    /// Puts a new container into a plain item, which owns it and gives it its width.
    static InspectContainer* ToInspectContainer(QQuickItem* content);
    /// Enlarges a page that has been built by half, for phones.
    static void ToMobileContainer(const InspectContainer* container);
};

} // namespace Dravik::VelantoConnect
