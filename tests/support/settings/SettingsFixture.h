#pragma once

#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "platform/system/Preferences.h"
#include "settings/window/Settings.h"
#include "support/ui/DialogWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// An empty English screen of the desktop edition, on which the settings window can be opened.
class SettingsFixture : public testing::Test
{
protected:
    explicit SettingsFixture(const QByteArray& items = {})
        : window(items)
    {
        Static::IsMobile = false;
        PathOf::Initialize(TempFolder());
        PathOf::CreatePaths();
        ReadStoreFromDisk();
    }
    ~SettingsFixture() override
    {
        Settings::CloseSettings();
        StepFrames();
    }

    /// Forgets whatever has not been flushed.
    static void ReadStoreFromDisk() { Preferences::Open(TempFolder() + "/settings-store.json"); }

    void OpenPage(const QString& name) const
    {
        Settings::ShowSettings();
        StepFrames(2);
        window.Click(name);
    }

    DialogWindow window;
};

} // namespace Dravik::VelantoConnect::Testing
