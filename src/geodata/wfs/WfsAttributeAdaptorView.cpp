/*
 * Holds the bindings of one layer attribute to the scene fields it fills, and shows them as a
 * label and a colour. The window's toggles call onToggleClicked, which changes the list, refreshes
 * the row and then tells listeners. A row may hold several targets, each at most once if changed
 * through these methods.
 */
#include "geodata/wfs/WfsAttributeAdaptorView.h"

#include "core/text/STR.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

WfsAttributeAdaptorView::WfsAttributeAdaptorView(WfsSimpleData simpleData,
                                                 std::vector<VelantoAttribute> offeredTargets)
    : m_simpleData(std::move(simpleData))
    , m_offeredTargets(std::move(offeredTargets))
{}

void WfsAttributeAdaptorView::chooseTargets()
{
    InspectWindow* window =
        RuntimeInspectEditor::DrawWindowAtPointer(STR::Pick("İçerik İlişkilendir: ", "Bind Content: "));
    for (const VelantoAttribute target : m_offeredTargets) {
        const bool isBound =
            std::ranges::count(AttributeAdaptors, target, &WfsAttributeAdaptor::VelantoAttribute) > 0;
        // The target is captured by value, since the handler runs after the loop variable is gone.
        window->Add<InspectToggle>()
            ->Set(STR::VelantoAttributeName(target), isBound)
            ->OnToggleChanged.Attach(this, [this, target](bool on) { onToggleClicked(on, target); });
    }
}

void WfsAttributeAdaptorView::onToggleClicked(bool on, VelantoAttribute target, int referralSceneId)
{
    // Removing first prevents a second entry and lets a new scene id replace the old. Binding the
    // first of two targets again moves it to the end.
    Kick(target);
    if (on)
        AttributeAdaptors.push_back({Name(), referralSceneId, target});
    // Kick has already refreshed the label, but before the new binding was added.
    RefreshLabel();
    OnBindingChanged.Raise(target, on);
}

void WfsAttributeAdaptorView::Kick(VelantoAttribute target)
{
    std::erase_if(AttributeAdaptors, [target](const WfsAttributeAdaptor& binding) {
        return binding.VelantoAttribute == target;
    });
    // OnBindingChanged is not raised here, so a listener can take a target from another row
    // without setting off further events.
    RefreshLabel();
}

QString WfsAttributeAdaptorView::Label() const
{
    QStringList targets;
    for (const WfsAttributeAdaptor& binding : AttributeAdaptors)
        targets += STR::VelantoAttributeName(binding.VelantoAttribute);
    return targets.isEmpty() ? "+" : targets.join(", ");
}

QColor WfsAttributeAdaptorView::ButtonColor() const
{
    return AttributeAdaptors.empty() ? QColor::fromRgbF(0.6f, 0.6f, 0.6f)
                                     : QColor::fromRgbF(0.41f, 0.77f, 0.66f);
}

} // namespace Dravik::VelantoConnect
