#pragma once

#include "home/list/PresentListController.h"
#include "model/Records.h"
#include "support/home/HomeSteps.h"
#include "support/storage/SignedInDevice.h"
#include "support/ui/DialogWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// A window that shows the sign-in screen or the home screen whenever that is loaded, and no other.
class HomeWindow : public DialogWindow
{
public:
    HomeWindow();
    ~HomeWindow();

    void Open(const QString& screen) const;
};

/// The desktop edition on a signed-in device, before the home screen opens.
class HomeFixture : public SignedInDevice
{
protected:
    HomeFixture();

    void OpenHome() const;
    /// Closes the warning with that text, after which the screen must be usable.
    void ExpectWarning(const QString& text) const;
    /// Saves it to the server; without `present`, an empty one.
    static PresentPtr Publish(const QString& name, PresentPtr present = std::make_shared<PresentData>());
    /// In the order shown, those of the recent strip first.
    static QStringList ListedNames();

    HomeWindow m_window;
};

} // namespace Dravik::VelantoConnect::Testing
