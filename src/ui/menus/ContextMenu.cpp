/*
 * Turns the description of a menu into an open one. Show asks the container's conditions, hides
 * the earlier menu, leaves out items that are not to be shown and copies the rest into views.
 * Text, colour and validity are thus fixed at opening and do not follow later changes.
 */
#include "ui/menus/ContextMenu.h"

#include "core/config/BuildInfo.h"
#include "core/text/STR.h"
#include "ui/menus/ContextViewContainer.h"

namespace Dravik::VelantoConnect {

namespace {

QPointer<ContextViewContainer> g_menu;

bool MayOpen(const ContextContainer& container)
{
    // Reversal applies to each condition here, so a single one that holds keeps the menu shut. An
    // empty list lets it open either way.
    return std::ranges::all_of(container.Validator,
                               [&](const auto& isValid) { return isValid() != container.ReverseValidator; });
}

bool IsShown(const ContextData& item)
{
    return (!item.Development || BuildInfo::IsDebugBuild()) && (!item.DestroyIfNotValid || item.IsValid());
}

ContextView ViewOf(const ContextData& item)
{
    return {.Text = STR::IsTurkish() || item.EnText.isEmpty() ? item.Text : item.EnText,
            .Icon = item.Sprite,
            .Color = item.ValidatedColor().ToQColor(),
            .Enabled = item.IsValid(),
            .OnClick = item.OnClicked,
            .Help = item.Help};
}

} // namespace

ContextData ContextData::WithHelp(const QString& turkish, const QString& english) const
{
    ContextData item = *this;
    item.Help = STR::Pick(turkish, english);
    return item;
}

bool ContextData::IsValid() const
{
    // Reversal applies to the joint verdict, unlike in MayOpen: with one condition true and one
    // false, a reversed item is valid. Without conditions the verdict is true, so a reversed item
    // is then invalid.
    return std::ranges::all_of(Validators, [](const auto& isValid) { return isValid(); }) != ReverseValidator;
}

Color ContextData::ValidatedColor() const
{
    return Validators.empty() || IsValid() ? Color : DisabledColor;
}

void ContextMenu::Show(const ContextContainer& container, QPointF position)
{
    if (!MayOpen(container))
        return;
    // The earlier menu goes even if no item is left to show below.
    Hide();

    std::vector<ContextView> views;
    for (const ContextData& item : container.ContextDatas) {
        if (IsShown(item))
            views.push_back(ViewOf(item));
    }
    if (views.empty())
        return;

    g_menu = new ContextViewContainer(std::move(views));
    g_menu->Show(position);
    if (container.Owner)
        QObject::connect(container.Owner, &QObject::destroyed, g_menu, &ContextViewContainer::Hide);
}

void ContextMenu::Hide()
{
    if (g_menu)
        g_menu->Hide();
}

ContextViewContainer* ContextMenu::ActiveContextContainer()
{
    return g_menu && g_menu->IsOpen() ? g_menu.data() : nullptr;
}

} // namespace Dravik::VelantoConnect
