/*
 * Keeps a tree of inspector elements and carries focus, editing and enabling through it. Each
 * child is held in m_children for the logic and in m_rows for the view, and the two must change
 * together. Most operations reach the leaves through ForEachLeaf(), which descends into nested
 * containers. InspectExtensions ties such a tree to a plain QML item.
 */
#include "ui/inspector/InspectContainer.h"

#include "ui/canvas/VisualView.h"

namespace Dravik::VelantoConnect {

InspectContainer::InspectContainer(const QString& view, const QString& module)
    : InspectElement(view, module)
{}

void InspectContainer::Adopt(InspectElement* element)
{
    // As the QObject parent, the container destroys the element along with itself unless it is
    // removed earlier.
    element->setParent(this);
    m_children.push_back(element);
    m_rows.Append(element);
}

void InspectContainer::Remove(QUuid id)
{
    const auto found = std::ranges::find(m_children, id, &InspectElement::Id);
    if (found == m_children.end())
        return;
    // Taken out of the iterator before FinishEditing(), whose listener may change m_children and
    // invalidate the iterator. The erase below therefore searches by value.
    InspectElement* element = *found;
    element->FinishEditing();
    std::erase(m_children, element);
    m_rows.Remove(element);
    element->deleteLater();
}

void InspectContainer::Clear()
{
    // Before anything goes, because the listener of an edit may itself rebuild this container.
    FinishEditing();
    // The list is emptied before the loop, so the container no longer refers to elements that are
    // about to go.
    for (InspectElement* element : std::exchange(m_children, {}))
        element->deleteLater();
    m_rows.Clear();
}

void InspectContainer::FinishEditing()
{
    // Walks a copy, since a listener may add or remove children meanwhile. Removed elements stay
    // valid for the loop because they are deleted later.
    for (InspectElement* element : GetChildren())
        element->FinishEditing();
}

void InspectContainer::ForEachLeaf(Hidden hidden, const std::function<void(InspectElement*)>& visit) const
{
    for (InspectElement* element : m_children) {
        // Skipping a hidden container skips everything below it, so an active field in a folded
        // section is not visited.
        if (hidden == Hidden::Skip && !(ShowsChildren() && element->IsActive()))
            continue;
        if (const auto* nested = qobject_cast<InspectContainer*>(element))
            nested->ForEachLeaf(hidden, visit);
        else
            visit(element);
    }
}

std::vector<IFocusable*> InspectContainer::ShownFocusables() const
{
    std::vector<IFocusable*> fields;
    ForEachLeaf(Hidden::Skip, [&fields](InspectElement* leaf) {
        if (auto* field = dynamic_cast<IFocusable*>(leaf))
            fields.push_back(field);
    });
    return fields;
}

void InspectContainer::Focus()
{
    if (const auto fields = ShownFocusables(); !fields.empty())
        fields.back()->Focus();
}

bool InspectContainer::IsFocused() const
{
    // Looks at hidden leaves too, unlike MoveFocus(), which moves only among those shown.
    return std::ranges::any_of(GetChildrenOfType<IFocusable>(), &IFocusable::IsFocused);
}

void InspectContainer::MoveFocus(int step)
{
    const auto fields = ShownFocusables();
    const auto focused = std::ranges::find_if(fields, &IFocusable::IsFocused);
    // Adding the size keeps the index from going negative: with three fields, one step back from
    // index 0 is (0 + 3 - 1) % 3 = 2. Without a focused field nothing happens.
    if (focused != fields.end())
        fields[(focused - fields.begin() + std::ssize(fields) + step) % std::ssize(fields)]->Focus();
}

void InspectContainer::SetInteractable(bool interactable)
{
    for (Interactable* leaf : GetChildrenOfType<Interactable>())
        leaf->SetInteractable(interactable);
}

InspectContainer* InspectExtensions::ToInspectContainer(QQuickItem* content)
{
    auto* view = new VisualView(content);
    // An item created in C++ has no QML context of its own, so it shares that of the content.
    QQmlEngine::setContextForObject(view, qmlContext(content));
    // Width flows from the content to the view and height flows back, so neither binding feeds
    // itself.
    view->setWidth(content->width());
    QObject::connect(content, &QQuickItem::widthChanged, view, [=] { view->setWidth(content->width()); });
    QObject::connect(view, &QQuickItem::implicitHeightChanged, content,
                     [=] { content->setImplicitHeight(view->implicitHeight()); });

    auto* container = new InspectContainer;
    container->setParent(content);
    view->Show(container);
    return container;
}

void InspectExtensions::ToMobileContainer(const InspectContainer* container)
{
    constexpr double MobileMagnification = 1.5;
    // Reaches only the leaves present now; elements added afterwards keep their size.
    for (InspectElement* leaf : container->GetAllChildren())
        leaf->SetMagnification(MobileMagnification);
}

} // namespace Dravik::VelantoConnect
