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
    if (IsUnlocked() || ++m_taps < TapsForPrompt)
        return;
    m_taps = 0;
    AskForCode();
}

void DeveloperMode::AskForCode()
{
    const auto check = [panel = QPointer(this)](const QString& code) {
        if (panel)
            panel->CheckCode(code);
    };
    auto* box = new MetinGirisPenceresi;
    box->SetMasked(true);
    box->Hazirla("Geliştirici seçeneklerini açmak için şifreyi girin", {}, {}, {}, check, {}, false,
                 LongestCode, ShortestCode);
}

void DeveloperMode::CheckCode(const QString& code)
{
    const QString& accessCode = InitConfig::Get().DeveloperCode;
    if (!accessCode.isEmpty() && code == accessCode) {
        Static::SetIsPasswordDeveloper(true);
        Popup::Pop("Geliştirici seçenekleri bu bilgisayar için açıldı", ToastSeconds);
        emit changed();
    } else if (++m_wrongCodes > ToleratedWrongCodes) {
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
    Popup::Pop(LogViewer::IsOpen() ? "Günlük görüntüleyici zaten açık. Penceresi için ekrana bir daire çizin."
                                   : "Günlük görüntüleyici açıldı. Penceresi için ekrana bir daire çizin.",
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

bool DeveloperMode::OffersLogViewer()
{
    return IsUnlocked() && !LogViewer::IsOpen();
}

QString DeveloperMode::InfoText()
{
    return Static::IsDeveloper() ? "Geliştirici üyeliği kullanıyorsunuz." : "Normal üyelik kullanıyorsunuz.";
}

QString DeveloperMode::DeveloperModeButtonText()
{
    return Static::IsDeveloper() ? "Normal üyeliğe geç" : "Geliştirici üyeliğe geç";
}

} // namespace Dravik::VelantoConnect
