/*
 * Keeps a card's elements and their stacking order. Load and CreateNew both pass through
 * MakeElement, which refuses unknown types, and Load, Remove and the two Send methods end in
 * Restack, which numbers the stack from 0 without gaps. The list itself is never reordered; only
 * the indexes change.
 */
#include "media/cards/TextCard.h"

#include "platform/json/Json.h"
#include "platform/system/Log.h"

#include <QUuid>

namespace Dravik::VelantoConnect {

namespace {

void SetOrderIndex(EditorElement& element, int index)
{
    // Change reloads the element, which renders a shape anew and emits `changed`, so an index that
    // already fits is left alone.
    if (element.OrderIndex() != index)
        element.Change([index](ElementData& data) { data.OrderIndex = index; });
}

} // namespace

bool TextCard::Load(const QString& json)
{
    // Parsed in full before anything is touched, so a failure leaves the old card standing.
    std::optional<ElementList> card = Json::TryFromText<ElementList>(json.toUtf8());
    if (!card)
        return false;

    std::vector<EditorElement*> elements;
    for (ElementData& data : card->List) {
        if (EditorElement* element = MakeElement(std::move(data)))
            elements.push_back(element);
    }
    SetBackgroundColor(card->BackgroundColor);
    m_elements->Reset(elements);
    Restack();
    return true;
}

ElementList TextCard::GetForSave() const
{
    ElementList card{.BackgroundColor = m_background};
    for (const EditorElement* element : m_elements->Items())
        card.List.push_back(element->GetForSave());
    return card;
}

void TextCard::SetBackgroundColor(Color color)
{
    m_background = color;
    emit backgroundChanged();
}

EditorElement* TextCard::CreateNew(ElementData data)
{
    // The others hold 0 to Count - 1, so this index is free and in front, and no Restack is
    // needed.
    data.OrderIndex = m_elements->Count();
    EditorElement* element = MakeElement(std::move(data));
    return element ? m_elements->Append(element) : nullptr;
}

void TextCard::Remove(EditorElement* element)
{
    m_elements->Remove(element);
    Restack();
}

void TextCard::SendToFront(EditorElement* element)
{
    // One above the highest index. With 0, 1, 2 the first element becomes 3, and Restack turns 3,
    // 1, 2 into 2, 0, 1.
    SetOrderIndex(*element, m_elements->Count());
    Restack();
}

void TextCard::SendToBack(EditorElement* element)
{
    SetOrderIndex(*element, -1);
    Restack();
}

EditorElement* TextCard::MakeElement(ElementData data)
{
    if (data.ElementType < ElementType::Text || data.ElementType > ElementType::Image) {
        Log::Warning(QString("A card element of the unknown type %1 is skipped.")
                         .arg(static_cast<int>(data.ElementType)));
        return nullptr;
    }
    data.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto* element = new EditorElement;
    element->LoadDataSetViews(std::move(data));
    return element;
}

void TextCard::Restack()
{
    // Of two elements with the same index, the later one lies behind.
    std::vector<EditorElement*> stack = m_elements->Items();
    // The stable sort keeps this reversed order among equal indexes.
    std::ranges::reverse(stack);
    std::ranges::stable_sort(stack, {}, &EditorElement::OrderIndex);
    for (int index = 0; EditorElement * element : stack)
        SetOrderIndex(*element, index++);
}

} // namespace Dravik::VelantoConnect
