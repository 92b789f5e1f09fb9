/*
 * Unlocks the developer options after repeated taps and a code, and serves the actions and texts
 * around them. setDeveloperMode counts the taps and opens the code box, whose answer comes back to
 * CheckCode. A right code sets a flag in Static, which IsUnlocked reads from then on. Signing in
 * and out is left to UserInfoView, and the log window to LogViewer.
 */
#include "settings/developer/DeveloperMode.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/Log.h"
#include "server/views/UserInfoView.h"
#include "settings/developer/LogViewer.h"
#include "ui/Araclar.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int TapsForPrompt = 6;
constexpr int ToleratedWrongCodes = 10;
constexpr int LongestCode = 40;
constexpr int ShortestCode = 3;
constexpr float ToastSeconds = 3;

} // namespace

void DeveloperMode::setDeveloperMode()
{
    // Once unlocked, taps are no longer counted. The first five return here and the sixth opens
    // the box.
    if (IsUnlocked() || ++m_taps < TapsForPrompt)
        return;
    // The next prompt takes six new taps.
    m_taps = 0;
    AskForCode();
}

void DeveloperMode::AskForCode()
{
    // The guarded pointer turns null if this object is destroyed while the box is open; the code
    // is then dropped.
    const auto check = [panel = QPointer(this)](const QString& code) {
        if (panel)
            panel->CheckCode(code);
    };
    auto* box = new MetinGirisPenceresi;
    box->SetMasked(true);
    box->Hazirla(STR::Pick("Geliştirici seçeneklerini açmak için şifreyi girin",
                           "Enter the password to unlock the developer options"),
                 {}, {}, {}, check, {}, false, LongestCode, ShortestCode);
}

void DeveloperMode::CheckCode(const QString& code)
{
    const QString& accessCode = InitConfig::Get().DeveloperCode;
    // With no code configured, no input unlocks the options, and each one counts as wrong.
    if (!accessCode.isEmpty() && code == accessCode) {
        Static::SetIsPasswordDeveloper(true);
        Popup::Pop(STR::Pick("Geliştirici seçenekleri bu bilgisayar için açıldı",
                             "The developer options are unlocked on this computer"),
                   ToastSeconds);
        emit changed();
    } else if (++m_wrongCodes > ToleratedWrongCodes) {
        // Ten wrong codes pass without a message and the eleventh ends the program. The signal
        // goes out before the quit is requested.
        emit lockedOut();
        QCoreApplication::quit();
    }
}

void DeveloperMode::login()
{
    UserInfoView::userWantsToLogIn();
}

void DeveloperMode::logout()
{
    UserInfoView::userWantsToLogOut();
}

// Quits only after the user has confirmed.
void DeveloperMode::exit()
{
    Araclar::onayPenceresi(STR::AskUserIfWantsToQuitApplication(), QCoreApplication::quit);
}

void DeveloperMode::setMode()
{
    Static::SetWantDeveloperPrivilege(!Static::WantDeveloperPrivilege());
    emit changed();
}

void DeveloperMode::debugModeOnclicked()
{
    // The text has to be chosen before Open, or it would find the viewer open every time.
    Popup::Pop(LogViewer::IsOpen()
                   ? STR::Pick("Günlük görüntüleyici zaten açık. Penceresi için ekrana bir daire çizin.",
                               "The log viewer is already open. Draw a circle on the screen for its window.")
                   : STR::Pick("Günlük görüntüleyici açıldı. Penceresi için ekrana bir daire çizin.",
                               "The log viewer is open. Draw a circle on the screen for its window."),
               ToastSeconds);
    LogViewer::Open();
    emit changed();
    Log::Info("Runtime Debug Path: " + PathOf::DebugFolder);
}

bool DeveloperMode::IsSignedIn()
{
    return UserInfoView::IsSignedIn();
}

bool DeveloperMode::IsUnlocked()
{
    return Static::IsPasswordDeveloper();
}

// Turns false once the viewer is open, which is why debugModeOnclicked emits changed after opening
// it.
bool DeveloperMode::OffersLogViewer()
{
    return IsUnlocked() && !LogViewer::IsOpen();
}

QString DeveloperMode::InfoText()
{
    return Static::IsDeveloper()
               ? STR::Pick("Geliştirici üyeliği kullanıyorsunuz.", "You are using a developer membership.")
               : STR::Pick("Normal üyelik kullanıyorsunuz.", "You are using a normal membership.");
}

// Names the membership to switch to, whereas InfoText names the present one; both go by the same
// flag.
QString DeveloperMode::DeveloperModeButtonText()
{
    return Static::IsDeveloper() ? STR::Pick("Normal üyeliğe geç", "Switch to Normal Membership")
                                 : STR::Pick("Geliştirici üyeliğe geç", "Switch to Developer Membership");
}

} // namespace Dravik::VelantoConnect
