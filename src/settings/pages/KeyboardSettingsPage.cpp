/*
 * Shows the key table and edits the bindings of KeyboardSettings through it. They are loaded
 * before the table gets them, changed in place, and saved on leaving the page.
 */
#include "settings/pages/KeyboardSettingsPage.h"

#include "core/settings/KeyboardSettings.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

void KeyboardSettingsPage::OnStart()
{
    if (AddNoticeIfMobile())
        return;

    AddButton(STR::ReturnToDefault(), [this] { OfferReset(); })
        ->Describe(STR::Pick("Değiştirmek istediğiniz tuşa tıklayın, sonra yenisine basın.",
                             "Click the key that you want to change, then press the new one."));
    KeyboardSettings::Load();
    m_selector = Add<IN_KeySelector>();
    m_selector->SetKeySelections(KeyboardSettings::KeySession());
}

void KeyboardSettingsPage::OnExit()
{
    // A null selector means that no bindings were loaded, so nothing is saved. The exchange also
    // keeps a second call from saving again.
    if (std::exchange(m_selector, nullptr))
        KeyboardSettings::Save();
    SettingsBehaviour::OnExit();
}

void KeyboardSettingsPage::OfferReset()
{
    // The page may be gone by the time the user confirms. The reset still happens then, and only
    // the redraw is skipped.
    Araclar::onayPenceresi(STR::AskUserIfWantsToClearKeyboardSettings(), [page = QPointer(this)] {
        KeyboardSettings::ResetToDefaults();
        if (page)
            page->Refresh();
    });
}

} // namespace Dravik::VelantoConnect
