/*
 * Fills the properties window of a card element with controls that write straight back to the
 * element. ExposersOf picks the groups for an element's type, and the caller draws them in that
 * order. A control's handler changes the element and raises OnSaveRequiredOperation, before or
 * after the change depending on the helper it uses. The size and position buttons get their
 * rectangles from the two FrameFor functions, which only calculate. Handlers hold the element by
 * reference, so the controls must be gone before the element is.
 */
#include "editor/cardeditor/Exposers.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "media/cards/EditorElement.h"
#include "media/cards/TextAlign.h"
#include "ui/inspector/Inspect.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

/// Between a placed element and the edge of the card, in the card's pixels.
constexpr double EdgeGap = 10;

struct IconChoice
{
    Sprite Icon;
    QString Title;
};

// For edits where the event is to follow the change. The colour of a shape and its aspect go
// through EditAfterSnapshot instead, which has the two steps the other way round.
void Edit(EditorElement& element, const std::function<void(ElementData&)>& edit)
{
    element.Change(edit);
    EventManager::OnSaveRequiredOperation.Raise();
}

/// Undo notes the state before this edit, not the one after it.
void EditAfterSnapshot(EditorElement& element, const std::function<void(ElementData&)>& edit)
{
    EventManager::OnSaveRequiredOperation.Raise();
    element.Change(edit);
}

/// The choices stand in the order of the enumeration's values.
template <typename Choice>
void AddIconRow(InspectContainer& window, const std::vector<IconChoice>& choices,
                std::function<void(Choice)> choose)
{
    constexpr double RowHeight = 36;
    auto* row = window.Add<InspectHorizontalLayout>();
    // The index counts along with the icons and is cast to the enumeration, so the third icon gets
    // index 2, which is RectSize::BottomThird or RectPosition::Right. Adding or moving an entry in
    // a list therefore needs the same change in its enumeration.
    for (int index = 0; const IconChoice& choice : choices) {
        auto* icon = row->Add<InspectImage>()->Set(choice.Icon);
        icon->SetTitle(choice.Title);
        icon->SetHelp(choice.Title);
        icon->SetHeight(RowHeight);
        // The value is fixed when the lambda is made, so each icon keeps its own. The event is
        // raised here, after the choice has been applied, and so the callers' functions do not
        // raise it themselves.
        icon->OnClick.Attach(icon, [choose, value = static_cast<Choice>(index++)] {
            choose(value);
            EventManager::OnSaveRequiredOperation.Raise();
        });
    }
}

// Only shows the present colour. The caller attaches the handler, because text and shapes differ
// in when they raise the event.
InspectColorPicker* AddColorPicker(const EditorElement& element, InspectContainer& window)
{
    return window.Add<InspectColorPicker>()->Set(STR::Color(), element.Data().Color, STR::Color(), false);
}

// Keeps the box and the element in step both ways. Typing in the box edits the element, and a
// change of the element refreshes the box without notifying, since a notification would run the
// edit again and raise another event.
void AddTextBox(EditorElement& element, InspectContainer& window)
{
    auto* box = window.Add<InspectTextBox>();
    box->Set(STR::Pick("Metin", "Text"), element.Data().Text);
    box->HideTitle();
    box->AddOnValueChangedListener(
        [&element](const QString& text) { Edit(element, [&](ElementData& data) { data.Text = text; }); });
    // The text can also be typed on the card.
    QObject::connect(&element, &EditorElement::changed, box,
                     [&element, box] { box->SetTextWithoutNotify(element.Data().Text); });
}

// One handler serves the four sides, as the setter to call is passed in as a pointer to a member
// of QMarginsF.
void AddMarginBox(EditorElement& element, InspectContainer& row, const QString& title, double margin,
                  void (QMarginsF::*setMargin)(qreal))
{
    row.Add<InspectInputText>()->Set(title, QString::number(margin),
                                     [&element, setMargin](const QString& text) {
                                         // Text that does not parse as a number is ignored: the
                                         // padding stays and no event is raised.
                                         const auto value = StringExtensions::ParseDecimal(text);
                                         if (!value)
                                             return;
                                         // Read anew at each edit, so that the other three sides
                                         // keep what they have by now. With the values from when
                                         // the row was drawn, setting the top after the left would
                                         // undo the left.
                                         QMarginsF padding = element.Padding();
                                         (padding.*setMargin)(*value);
                                         element.SetPadding(padding);
                                         EventManager::OnSaveRequiredOperation.Raise();
                                     });
}

void AddPadding(EditorElement& element, InspectContainer& window)
{
    const QMarginsF padding = element.Padding();
    window.Add<InspectLabel>()->Set(STR::Padding());
    InspectContainer& row = *window.Add<InspectHorizontalLayout>();
    AddMarginBox(element, row, STR::Left(), padding.left(), &QMarginsF::setLeft);
    AddMarginBox(element, row, STR::Up(), padding.top(), &QMarginsF::setTop);
    AddMarginBox(element, row, STR::Right(), padding.right(), &QMarginsF::setRight);
    AddMarginBox(element, row, STR::Down(), padding.bottom(), &QMarginsF::setBottom);
}

void AddFont(EditorElement& element, InspectContainer& window)
{
    const std::vector<QString>& fonts = RuntimeAssets::GetFonts();
    // An element stores the place of its font in this list and not the name, so a change in the
    // order of the fonts would give existing elements another font.
    window.Add<InspectDropdown>()->ApplyData({
        .Options = QStringList(fonts.begin(), fonts.end()),
        .DefaultValue = element.Data().FontAssetIndex,
        .Title = "Font",
        .OnValueChanged =
            [&element](int index) { Edit(element, [=](ElementData& data) { data.FontAssetIndex = index; }); },
    });
}

void AddAlignment(EditorElement& element, InspectContainer& window)
{
    const std::vector<IconChoice> aligns{{"format_align_left", STR::Pick("Sola hizala", "Align left")},
                                         {"format_align_center", STR::Pick("Ortala", "Align centre")},
                                         {"format_align_right", STR::Pick("Sağa hizala", "Align right")}};
    window.Add<InspectLabel>()->Set(STR::TextAlignment());
    // Calls Change directly and not Edit, because AddIconRow raises the event once this returns;
    // Edit would raise it twice for one click.
    AddIconRow<TextAlign>(window, aligns, [&element](TextAlign align) {
        element.Change(
            [=](ElementData& data) { data.TextAlign = TextAlignConverter::ToAlignmentOptions(align); });
    });
}

} // namespace

// The pointers lead to static objects that last as long as the program, so the caller must not
// delete them. One object of each kind is enough for all elements, since exposers have no state
// and are handed the element when they draw. Types other than text and shape, such as images, get
// the placement group alone.
std::vector<const RuntimeExposer*> ExposersOf(ElementType type)
{
    static const RichTextExposer text;
    static const ImageExposer shape;
    static const RectTransformExposer placement;
    if (type == ElementType::Text)
        return {&text, &placement};
    if (type == ElementType::Shape)
        return {&shape, &placement};
    return {&placement};
}

QString RichTextExposer::GetTitle() const
{
    return STR::TextSettings();
}

void RichTextExposer::OnDraw(EditorElement& element, InspectContainer& editorToDraw) const
{
    AddTextBox(element, editorToDraw);
    AddPadding(element, editorToDraw);
    AddFont(element, editorToDraw);
    AddAlignment(element, editorToDraw);
    AddColorPicker(element, editorToDraw)->OnColorChanged.Attach(&element, [&element](Color color) {
        Edit(element, [=](ElementData& data) { data.Color = color; });
    });
}

QString ImageExposer::GetTitle() const
{
    return STR::PictureSettings();
}

void ImageExposer::OnDraw(EditorElement& element, InspectContainer& editorToDraw) const
{
    AddColorPicker(element, editorToDraw)->OnColorChanged.Attach(&element, [&element](Color color) {
        EditAfterSnapshot(element, [=](ElementData& data) { data.Color = color; });
    });

    auto* picker = editorToDraw.Add<InspectIconPicker>();
    picker->ApplyData({.Title = STR::Icon(), .SelectedIcon = element.Data().IconData});
    picker->OnIconSelected = [&element](const IconData& icon) {
        // Index and icon are set within one Change, so the element is never left with the new icon
        // beside the old index, and one choice raises one event.
        Edit(element, [&](ElementData& data) {
            data.ShapeAssetIndex = -1;
            data.IconData = icon;
        });
    };

    auto* toggle = editorToDraw.Add<InspectToggle>()->Set(STR::KeepAspect(), element.Data().PreserveAspect);
    toggle->OnToggleChanged.Attach(&element, [&element](bool keeps) {
        EditAfterSnapshot(element, [=](ElementData& data) { data.PreserveAspect = keeps; });
    });
}

QString RectTransformExposer::GetTitle() const
{
    return STR::Positioning();
}

// Both rows replace the element's whole frame. A size button sets width, height and place, while a
// position button passes on the size that the element has at the time of the click.
void RectTransformExposer::OnDraw(EditorElement& element, InspectContainer& editorToDraw) const
{
    const std::vector<IconChoice> sizes{
        {"border_top", STR::Pick("Üst üçte biri kapla", "Fill the top third")},
        {"border_horizontal", STR::Pick("Orta üçte biri kapla", "Fill the middle third")},
        {"border_bottom", STR::Pick("Alt üçte biri kapla", "Fill the bottom third")},
        {"border_outer", STR::Pick("Kartı kapla", "Fill the card")}};
    AddIconRow<RectSize>(editorToDraw, sizes,
                         [&element](RectSize size) { element.SetFrame(FrameFor(size, CardSize)); });

    const std::vector<IconChoice> positions{
        {"align_horizontal_left", STR::Pick("Sola taşı", "Move to the left")},
        {"align_vertical_top", STR::Pick("Üste taşı", "Move to the top")},
        {"align_horizontal_right", STR::Pick("Sağa taşı", "Move to the right")},
        {"align_vertical_bottom", STR::Pick("Alta taşı", "Move to the bottom")},
        {"filter_center_focus", STR::Pick("Ortaya taşı", "Move to the centre")}};
    AddIconRow<RectPosition>(editorToDraw, positions, [&element](RectPosition position) {
        element.SetFrame(FrameFor(position, element.Frame().size(), CardSize));
    });
}

// Thirds are placed by the position overload, so the gap to the edge is applied in one place. On a
// card of 1200 by 900 a third is 1180 by 300: the top one spans y 10 to 310, the middle one 300 to
// 600 and the bottom one 590 to 890.
QRectF FrameFor(RectSize size, QSizeF card)
{
    // The gap is taken off the width on both sides but not off the height.
    const QSizeF third{card.width() - 2 * EdgeGap, card.height() / 3};
    switch (size) {
    case RectSize::TopThird:
        return FrameFor(RectPosition::TopCenter, third, card);
    case RectSize::MiddleThird:
        return FrameFor(RectPosition::Center, third, card);
    case RectSize::BottomThird:
        return FrameFor(RectPosition::BotCenter, third, card);
    case RectSize::FullCard:
        break;
    }
    // The full frame leaves the gap on all four sides, so a card of 1200 by 900 gives 1180 by 880
    // at (10, 10).
    return QRectF({}, card).adjusted(EdgeGap, EdgeGap, -EdgeGap, -EdgeGap);
}

// Starts from the centre and then moves along one axis at most, so the other axis stays centred.
// An element of 200 by 100 on a card of 1200 by 900 starts at (500, 400), and Right takes it to
// (990, 400). The size is never changed: an element 1400 wide is centred at x -100.
QRectF FrameFor(RectPosition position, QSizeF element, QSizeF card)
{
    QRectF frame({}, element);
    frame.moveCenter(QRectF({}, card).center());
    if (position == RectPosition::Left)
        frame.moveLeft(EdgeGap);
    else if (position == RectPosition::Right)
        frame.moveRight(card.width() - EdgeGap);
    else if (position == RectPosition::TopCenter)
        frame.moveTop(EdgeGap);
    else if (position == RectPosition::BotCenter)
        frame.moveBottom(card.height() - EdgeGap);
    return frame;
}

} // namespace Dravik::VelantoConnect
