#include "home/signin/LoginCanvas.h"

#include "core/config/DeploymentSettings.h"
#include "core/config/InitConfig.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/Prompts.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/ScreenManager.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "server/session/DeviceAccount.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/toasts/Popup.h"

#include <QCoreApplication>
#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

constexpr auto DeveloperAddress = "http://127.0.0.1:80";
constexpr auto DefaultTeam = "0";
constexpr int NoTeam = -1;
constexpr float NoticeSeconds = 3;

void ApplyUploadLimit(qint64 maxUploadBytes)
{
    constexpr qint64 bytesPerMegabyte = 1 << 20;
    // The rest is left for the preview and the other fields of the form.
    constexpr double usableShare = 0.96;
    const qint64 wholeMegabytes = maxUploadBytes / bytesPerMegabyte;
    const double limit = std::nearbyint(static_cast<double>(wholeMegabytes) * usableShare);
    if (limit > 1)
        InitConfig::Get().MaxSizePerFileInitial = static_cast<float>(limit);
}

DataServerConfig ConfigNamedBy(const LoginResponse& login)
{
    DataServerConfig config;
    if (!login.DataServer.trimmed().isEmpty()) {
        config.WAN = login.DataServer;
        config.UsedAdressType = DataServerAddressType::WAN;
    }
    if (!login.DataServerLocal.trimmed().isEmpty()) {
        config.LAN = login.DataServerLocal;
        config.UsedAdressType = DataServerAddressType::LAN;
    }
    return config;
}

} // namespace

LoginCanvas::LoginCanvas(QObject* parent)
    : Behaviour(parent)
{
    ApplicationContainer::IsLoggedIn = false;
    ApplicationContainer::ComputeApplicationId();
    Tasks().OnFailed.Attach(this, [this] { SetBusy(false); });
}

void LoginCanvas::Start()
{
    if (const auto& account = StartNote.MadeAccount) {
        if (!Preferences::HasKey(PreferenceKeys::LastMail)) {
            Preferences::SetString(PreferenceKeys::LastMail, account->Mail);
            Preferences::Save();
        }
        m_password = account->Password;
        emit passwordChanged();
        SetNotice(STR::Format(
            STR::Pick("Bu bilgisayarın sunucusu ilk hesabınızı açtı: {0}, şifresi {1} (alana yazıldı). "
                      "Şifreyi not edin; yalnızca bu kez gösterilir.",
                      "This computer's server has made your first account: {0}, with the password {1}, which "
                      "is filled in. Note it down: it is shown only this once."),
            account->Mail, account->Password));
    } else {
        (void)RequireAccountServer();
    }
    if (LoginController::AskForLogin)
        BecomeReady();
}

void LoginCanvas::Update()
{
    if (RayBlocker::Count() > 0)
        return;
    if (Input::GetKeyDown(KeyCode::F8)) {
        m_usesDeveloperServer = true;
        m_header = "Velanto Connect (127.0.0.1:80)";
        emit changed();
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        onClicked_Login();
}

void LoginCanvas::onClicked_Login()
{
    if (m_isBusy)
        return;
    Tasks().StopAll();
    Tasks().Run(m_showsFields ? SignIn() : TestConnection());
}

void LoginCanvas::onClicked_OfflinePlayer()
{
    Tasks().StopAll();
    ScreenManager::Load(STR::SceneHome());
}

void LoginCanvas::onClicked_ForgetUser()
{
    Preferences::DeleteKey(PreferenceKeys::LastMail);
    DeviceAccount::Forget();
    SetEmail({});
    emit emailWanted();
}

void LoginCanvas::onClicked_Exit()
{
    QCoreApplication::quit();
}

void LoginCanvas::onLanguageToggleChanged(int language)
{
    InitConfig::SetIsTurkish(language == 0);
    Static::LoadLoginScreen();
}

void LoginCanvas::openLandingPage()
{
    LicenseServerController::OpenLandingPage();
}

void LoginCanvas::openVelantoPage()
{
    LicenseServerController::OpenVelantoPage();
}

void LoginCanvas::DisableAllInputFields()
{
    m_showsFields = false;
    emit changed();
}

void LoginCanvas::EnableAllInputFields()
{
    m_showsFields = true;
    emit changed();
}

bool LoginCanvas::RemembersUser()
{
    return !Preferences::GetString(PreferenceKeys::LastMail).isEmpty();
}

bool LoginCanvas::OffersLanguage()
{
    return !InitConfig::Get().IsLanguageOptionDisabled;
}

void LoginCanvas::SetBusy(bool isBusy)
{
    m_isBusy = isBusy;
    emit changed();
}

void LoginCanvas::SetNotice(const QString& notice)
{
    m_notice = notice;
    emit changed();
}

bool LoginCanvas::RequireAccountServer()
{
    if (!LicenseServerController::ServerAdress().trimmed().isEmpty())
        return true;
    const QString file = SettingsFileInUse();
    if (!StartNote.SettingsProblem.isEmpty()) {
        // The sentence gives its own full stop.
        QString reason = StartNote.SettingsProblem;
        while (reason.endsWith('.'))
            reason.chop(1);
        SetNotice(STR::Format(
            STR::Pick("{0} konumundaki ayar dosyası okunamadı: {1}. Program dosyaya dokunmadan yerleşik "
                      "ayarlarla, hesap sunucusu olmadan açıldı. Dosyayı düzeltip programı yeniden başlatın "
                      "ya da çevrimdışı devam edin.",
                      "The settings file at {0} could not be read: {1}. The program has left the file as it "
                      "is and started with its built-in settings, without an account server. Mend the file "
                      "and start the program again, or continue offline."),
            file, reason));
        return false;
    }
    SetNotice(StartNote.LocalServerFailed
                  ? STR::Format(STR::Pick("Hesap sunucusu ayarlanmamış ve bu bilgisayarın sunucusu "
                                          "başlatılamadı. Ayrıntılar günlükte. {0} dosyasında \"LicenseWAN\" "
                                          "olarak bir sunucu adresi verin ya da çevrimdışı devam edin.",
                                          "No account server is set, and this computer's server could not "
                                          "be started: the log says why. Name a server as \"LicenseWAN\" "
                                          "in {0}, or continue offline."),
                                file)
                  : STR::Format(STR::Pick("Hesap sunucusu ayarlanmamış. {0} dosyasında \"LicenseWAN\" "
                                          "olarak bir sunucu adresi verin ya da çevrimdışı devam edin.",
                                          "No account server is set. Name one as \"LicenseWAN\" in {0}, or "
                                          "continue offline."),
                                file));
    return false;
}

void LoginCanvas::SayUnreachable()
{
    const QString address = LicenseServerController::ServerAdress();
    switch (StartNote.AccountServerOrigin) {
    case SignInStartNotes::Origin::CommandLine:
        SetNotice(STR::Format(STR::Pick("Komut satırında --account-server ile verilen {0} adresindeki hesap "
                                        "sunucusuna ulaşılamadı. Ağ bağlantısını ve adresi denetleyip "
                                        "yeniden deneyin ya da çevrimdışı devam edin.",
                                        "Cannot reach the account server at {0}, which --account-server "
                                        "names on the command line. Check the network connection and the "
                                        "address, then try again, or continue offline."),
                              address));
        return;
    case SignInStartNotes::Origin::LocalServer:
        SetNotice(STR::Format(STR::Pick("Bu bilgisayarın {0} adresindeki sunucusuna ulaşılamadı. "
                                        "Ayrıntılar günlükte. Programı yeniden başlatın ya da çevrimdışı "
                                        "devam edin.",
                                        "Cannot reach this computer's server at {0}: the log says why. "
                                        "Start the program again, or continue offline."),
                              address));
        return;
    case SignInStartNotes::Origin::SettingsFile:
        SetNotice(
            STR::Format(STR::Pick("{0} adresindeki hesap sunucusuna ulaşılamadı. Ağ bağlantısını ve {1} "
                                  "dosyasındaki \"LicenseWAN\" adresini denetleyip yeniden deneyin "
                                  "ya da çevrimdışı devam edin.",
                                  "Cannot reach the account server at {0}. Check the network "
                                  "connection and \"LicenseWAN\" in {1}, then try again, or continue "
                                  "offline."),
                        address, SettingsFileInUse()));
        return;
    }
}

void LoginCanvas::SetEmail(const QString& email)
{
    m_email = email;
    emit emailChanged();
    emit changed();
}

void LoginCanvas::BecomeReady()
{
    SetBusy(false);
    SetEmail(Preferences::GetString(PreferenceKeys::LastMail));
    EnableAllInputFields();
    if (m_email.trimmed().isEmpty())
        emit emailWanted();
    else
        emit passwordWanted();
}

void LoginCanvas::ChooseDataServer() const
{
    auto& config = DataServerController::DataServerConfig;
    if (m_usesDeveloperServer) {
        config = DataServerConfig{DataServerAddressType::LAN, DeveloperAddress, DeveloperAddress};
    } else if (InitConfig::Get().UseTestServer) {
        config = InitConfig::Get().TestServerConfig;
        config->UsedAdressType = DataServerAddressType::LAN;
    } else {
        config = ConfigNamedBy(ApplicationContainer::LicenseLoginData);
    }
}

Task<> LoginCanvas::TestConnection()
{
    if (!RequireAccountServer())
        co_return;
    SetBusy(true);
    while (!co_await Process(LicenseServer_ConnectionTest{})) {
        SayUnreachable();
        if (!co_await OfferRetry(STR::Confirm_TryAgain_ConnectLicenseServer()))
            co_return;
        SetBusy(true);
    }
    if (!StartNote.MadeAccount)
        SetNotice({});
    // No version is ever refused, so the answer does not matter.
    co_await Process(LicenseServer_GetVersionInfo{});
    BecomeReady();
}

Task<> LoginCanvas::SignIn()
{
    if (!co_await HasCredentials() || !co_await SignInAtAccountServer())
        co_return;

    ChooseDataServer();
    const bool hasAddress =
        DataServerController::DataServerConfig->UsedAdressType != DataServerAddressType::None;
    if (!hasAddress && !co_await GetDefaultDataServer())
        co_return;
    if (!co_await FindDataServer() || !co_await CheckUser())
        co_return;
    co_await GetUploadLimit();

    ApplicationContainer::IsLoggedIn = true;
    DeviceAccount::RememberSignedIn();
    StartNote.MadeAccount.reset();
    ConnectionStatus::BeginDataServerConnectionTests();
    ScreenManager::Load(STR::SceneHome());
}

Task<bool> LoginCanvas::HasCredentials()
{
    Preferences::SetString(PreferenceKeys::LastMail, m_email.trimmed());
    Preferences::Save();
    SetEmail(m_email.trimmed());

    if (m_email.isEmpty()) {
        co_await Warn(STR::Required_EMail());
        emit emailWanted();
        co_return false;
    }
    if (m_password.isEmpty()) {
        co_await Warn(STR::Required_Password());
        emit passwordWanted();
        co_return false;
    }
    co_return true;
}

Task<bool> LoginCanvas::SignInAtAccountServer()
{
    SetBusy(true);
    LicenseServerController::SetUserMail(m_email);
    auto login = co_await Process(LicenseServer_Login{m_email, m_password});
    if (login && login->Result == LoginResult::Success) {
        if (login->TeamID < 1)
            login->TeamID = NoTeam;
        ApplicationContainer::LicenseLoginData = *login;
        co_return true;
    }

    SetBusy(false);
    if (!login)
        Popup::Pop(STR::ConnectionWarning(), NoticeSeconds);
    else if (login->Result == LoginResult::WrongInfo)
        co_await Warn(STR::Wrong_UserNamePass());
    else if (co_await Confirm(STR::Error_Unknown()))
        openLandingPage();
    emit passwordWanted();
    co_return false;
}

Task<bool> LoginCanvas::GetDefaultDataServer()
{
    do {
        if (const auto server = co_await Process(LicenseServer_GetDataServer{DefaultTeam})) {
            DataServerController::DataServerConfig =
                DataServerConfig{DataServerAddressType::WAN, server->DataServerLocal, server->DataServer};
            co_return true;
        }
    } while (co_await OfferRetry(STR::Confirm_TryAgain_GetDataServer()));
    co_return false;
}

Task<bool> LoginCanvas::FindDataServer()
{
    do {
        if (const auto address = co_await DataServerController::FindAvailableAdress()) {
            const bool isLan =
                DataServerController::DataServerConfig->UsedAdressType == DataServerAddressType::LAN;
            Log::Info(QString("Connected Server: %1: %2").arg(isLan ? "LAN" : "WAN", *address));
            DataServerController::DataServerAdress = *address;
            co_return true;
        }
    } while (co_await OfferRetry(STR::Error_NoAccessToDataServer()));
    co_return false;
}

Task<bool> LoginCanvas::CheckUser()
{
    do {
        const auto check =
            co_await Process(DataServer_UserCheckRequest{ApplicationContainer::LicenseLoginData.TeamID});
        if (check)
            co_return true;
        Log::Error("User Check Failed: " + check.Message);
    } while (co_await OfferRetry(STR::Error_UserVerification()));
    co_return false;
}

Task<> LoginCanvas::GetUploadLimit()
{
    while (true) {
        if (const auto limit = co_await Process(DataServer_GetUploadFileSize{})) {
            ApplyUploadLimit(limit->MaxUploadSize);
            co_return;
        }
        if (!co_await OfferRetry(STR::Error_FailedToGetMaxUploadSize()))
            break;
        SetBusy(true);
    }
    co_await Warn(
        STR::Format(STR::Message_UploadSizeLimitedToXmb(), InitConfig::Get().MaxSizePerFileInitial));
    SetBusy(true);
}

Task<bool> LoginCanvas::OfferRetry(QString question)
{
    SetBusy(false);
    return Confirm(std::move(question));
}

} // namespace Dravik::VelantoConnect
