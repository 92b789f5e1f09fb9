/*
 * Shows the user's name and company and leads to the sign-in screen. Start either looks the user
 * up at the account server or shows the offline texts. The active user is shared by the whole
 * program and copied to Static::ActiveUserName, while the displayed texts belong to the view. The
 * two can differ: after a failed lookup the badge says that nobody is signed in, and ActiveUser
 * gives the guest.
 */
#include "server/views/UserInfoView.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "server/account/LicenseServer.h"
#include "server/session/ApplicationContainer.h"
#include "ui/Araclar.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double RetrySeconds = 10;
constexpr float ToastSeconds = 3;
constexpr Color ToastBackground{0.14f, 0.14f, 0.14f, 1};
constexpr auto UnknownUser = "------";

} // namespace

// The placeholders stay until the first Show.
UserInfoView::UserInfoView(QObject* parent)
    : Behaviour(parent)
    , m_userName(STR::WebBindedTextPlaceholder())
    , m_foundation(STR::WebBindedTextPlaceholder())
{}

// Creates the guest on first use. Do not keep the reference across SetActiveUser, which changes or
// destroys the object behind it.
const UserInfo& UserInfoView::ActiveUser()
{
    if (!s_activeUser)
        s_activeUser = UserInfo{STR::Guest(), STR::GuestAccount()};
    return *s_activeUser;
}

bool UserInfoView::IsSignedIn()
{
    return ApplicationContainer::IsLoggedIn;
}

void UserInfoView::userWantsToLogIn()
{
    OpenSignInScreen(true);
}

void UserInfoView::userWantsToLogOut()
{
    // The handler captures nothing, so it does not depend on this view still existing when the
    // user answers.
    Araclar::onayPenceresi(STR::AskUserIfWantsToQuitUser(), [] {
        OpenSignInScreen(false);
        Popup::Pop(STR::UserQuitSuccess(), ToastSeconds);
    });
}

void UserInfoView::Start()
{
    if (IsSignedIn()) {
        Tasks().Run(LookUpUser());
    } else {
        SetActiveUser(std::nullopt);
        Show({STR::NotSignedIn(), STR::Offline()});
    }
}

// With nullopt, the call of ActiveUser in here puts the guest in place at once, so Static gets the
// guest's name.
void UserInfoView::SetActiveUser(std::optional<UserInfo> user)
{
    s_activeUser = std::move(user);
    Static::ActiveUserName = ActiveUser().Name;
}

// Signing in passes true, a confirmed sign-out false. The flag and the guest are set before the
// login screen is loaded.
void UserInfoView::OpenSignInScreen(bool askForLogin)
{
    LoginController::AskForLogin = askForLogin;
    Preferences::Save();
    SetActiveUser(std::nullopt);
    Static::LoadLoginScreen();
}

void UserInfoView::Show(const UserInfo& user)
{
    m_userName = user.Name;
    m_foundation = user.Foundation;
    emit changed();
}

void UserInfoView::ReportFailure()
{
    Show({STR::NotSignedIn(), {}});
    SetActiveUser(std::nullopt);
    // The flag is shared by all views and is not reset, so the warning pops up once in a run,
    // however many retries fail.
    if (!std::exchange(s_isConnectionFailed, true))
        Popup::New()
            .Text(STR::ConnectionWarning())
            .Icon(RuntimeAssets::LoadingIcon, true)
            .Background(ToastBackground)
            .Time(ToastSeconds)
            .Pop();
}

// Only a missing reply is retried, every 10 seconds and without limit. A reply that reports a
// failure ends the lookup with dashes for the name and the company.
Task<> UserInfoView::LookUpUser()
{
    const LicenseServer_GetUserInfo request{ApplicationContainer::UserId()};
    auto reply = co_await Process(request);
    while (!reply) {
        ReportFailure();
        co_await WaitSeconds(RetrySeconds);
        reply = co_await Process(request);
    }

    if (reply->Result == UserInfoResult::Success) {
        SetActiveUser(UserInfo{reply->FullName(), reply->corporate});
    } else {
        Log::Error(QString("Kullanıcı (user_id=%1) bilgileri alınamadı!").arg(request.UserId));
        SetActiveUser(UserInfo{UnknownUser, UnknownUser});
    }
    // Also replaces the text that an earlier failed attempt left on the badge.
    Show(ActiveUser());
}

} // namespace Dravik::VelantoConnect
