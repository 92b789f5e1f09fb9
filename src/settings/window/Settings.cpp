/*
 * Shows at most one settings window on the general canvas. The constructor lists the pages in the
 * menu and enters the first; after that a menu click goes through `SetBehaviour`, which leaves the
 * shown page and lets the next one build its rows in the same content container. Each frame
 * `PollInput` offers the input to the shown page before it looks for Escape.
 */
#include "settings/window/Settings.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "platform/system/Preferences.h"
#include "platform/system/ScreenManager.h"
#include "settings/pages/AccountSettings.h"
#include "settings/pages/DatabaseSettings.h"
#include "settings/pages/GraphicSettingsPage.h"
#include "settings/pages/KeyboardSettingsPage.h"
#include "settings/pages/MapSettingsPage.h"
#include "settings/pages/UserSettingsPage.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double RowSpacingPixels = 8;

void KeepKeysFromTheScreen()
{
    for (const KeyCode key : Input::KeysDown()) {
        if (key < KeyCode::Mouse0)
            Input::ConsumeKey(key);
    }
}

} // namespace

SettingsMenuItem* SettingsMenuItem::Set(const QString& text, const Sprite& icon, bool active)
{
    m_text = text;
    m_icon = icon;
    // Its `changed` signal also announces the text and the icon, so both are stored before it.
    SetToggle(active);
    return this;
}

SettingsMenuItem* SettingsMenuItem::OnClick(Action action)
{
    m_onClick.Attach(this, std::move(action));
    return this;
}

void SettingsMenuItem::SetToggle(bool on)
{
    m_active = on;
    emit changed();
}

void Settings::ShowSettings()
{
    // The old window leaves its page and saves before the pages of the new one are built.
    CloseSettings();
    s_open = GeneralCanvas::Add(new Settings);
}

void Settings::CloseSettings()
{
    // The pointer is cleared before `Close` runs, so a call that arrives during the teardown finds
    // nothing to close.
    if (s_open)
        std::exchange(s_open, nullptr)->Close();
}

Settings::Settings()
    : Visual("SettingsWindowView", "Settings")
    , m_isOnHomeScreen(ScreenManager::ActiveScreen() == STR::SceneHome())
{
    m_content->setParent(this);
    m_content->SetSpacing(RowSpacingPixels);

    AddPage(new UserSettingsPage);
    AddPage(new MapSettingsPage);
    AddPage(new GraphicSettingsPage);
    AddPage(new KeyboardSettingsPage);
    AddPage(new DatabaseSettings);
    AddPage(new AccountSettings);
    // The first page must not be a link: `m_activeBehaviour` would stay null, and `PollInput` and
    // `Close` dereference it.
    SetBehaviour(m_items.front());

    ScreenManager::OnUnload.Attach(this, CloseSettings);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, CloseSettings);
}

void Settings::AddPage(SettingsBehaviour* page)
{
    page->setParent(this);
    m_items.push_back(page);
    m_menu.Append(new SettingsMenuItem)
        ->Set(page->GetButtonTitle(), page->GetIcon(), false)
        ->OnClick([this, page] { SetBehaviour(page); });
}

bool Settings::SetBehaviour(SettingsBehaviour* page)
{
    if (page == m_activeBehaviour)
        return false;
    // A link leaves the shown page and the menu's highlight as they are.
    if (page->IsLinkButton) {
        page->OnMenuClick();
        return false;
    }

    if (m_activeBehaviour)
        m_activeBehaviour->OnExit();
    m_activeBehaviour = page;
    Change(m_title, page->GetTitle());
    // `AddPage` fills the menu and `m_items` together, so an index means the same page in both.
    // Choosing the third page turns entry 2 on and the others off.
    for (int index = 0; index < m_menu.Count(); ++index)
        m_menu.At(index)->SetToggle(m_items[index] == page);
    page->Enter(*m_content);
    return true;
}

void Settings::Close()
{
    // The page goes first: leaving it may still store something.
    std::exchange(m_activeBehaviour, nullptr)->OnExit();
    // Saved after `OnExit`, so that what the page stored on leaving is included.
    Preferences::Save();
    m_blocker.reset();
    GeneralCanvas::Remove(this);
}

void Settings::PollInput()
{
    if (!m_activeBehaviour->TakeInput() && Input::GetKeyDown(KeyCode::Escape))
        CloseSettings();
    // Runs after a close too, so that the Escape that closed the window does not also reach the
    // screen beneath it.
    KeepKeysFromTheScreen();
}

} // namespace Dravik::VelantoConnect
