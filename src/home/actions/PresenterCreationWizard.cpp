#include "home/actions/PresenterCreationWizard.h"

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
    NameInput->Set("Sunum Adı", QString());
    ShareToggle = form->Add<InspectToggle>()->Set("Paylaş", false, RuntimeAssets::ShareIcon);

    auto* other = form->Add<InspectCollapse>();
    other->SetContext({.Title = "Diğer"});
    other->Add<InspectToggle>()->Set("Grup/Sahne Oluştur", false);
    for (const char* title : {"Kurum Adı", "Sunan", "Ünvan"})
        other->Add<InspectInputText>()->Set(title, QString());
}

} // namespace Dravik::VelantoConnect
