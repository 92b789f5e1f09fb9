/*
 * Builds the form for a new presentation once, in Start, inside the item that QML supplies. The
 * name field and the share toggle are kept in members for callers, so these can be read only after
 * Start has run.
 */
#include "home/actions/PresenterCreationWizard.h"

#include "core/text/STR.h"
#include "ui/inspector/Inspect.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double MarginPixels = 10;

} // namespace

void PresenterCreationWizard::Start()
{
    InspectContainer* form = InspectExtensions::ToInspectContainer(m_mainContent);
    form->SetPadding(MarginPixels);
    NameInput = form->Add<InspectInputText>();
    NameInput->Set(STR::Pick("Sunum Adı", "Presentation Name"), QString());
    ShareToggle =
        form->Add<InspectToggle>()->Set(STR::Pick("Paylaş", "Share"), false, RuntimeAssets::ShareIcon);

    // These further fields sit in a section that can be folded away. Their pointers are not kept
    // in members.
    auto* other = form->Add<InspectCollapse>();
    other->SetContext({.Title = STR::Pick("Diğer", "Other")});
    other->Add<InspectToggle>()->Set(STR::Pick("Grup/Sahne Oluştur", "Create Group/Scene"), false);
    for (const QString& title : {STR::CompanyName(), STR::Presenter(), STR::Pick("Ünvan", "Title")})
        other->Add<InspectInputText>()->Set(title, QString());
}

} // namespace Dravik::VelantoConnect
