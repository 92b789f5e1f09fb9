#pragma once

#include "platform/loop/Behaviour.h"

#include <QQmlEngine>

#include <optional>

namespace Dravik::VelantoConnect {

/// What the start of the run has to tell at sign-in.
struct SignInStartNotes
{
    /// The first account that the local server made, with a password that nobody has seen yet.
    struct Account
    {
        QString Mail;
        QString Password;
    };
    std::optional<Account> MadeAccount;
    /// The settings name no account server, and the one of this machine did not start.
    bool LocalServerFailed = false;
};

/// The sign-in screen: from the account server's connection test, through the sign-in and the choice of the
/// data server, to the home screen. A step that fails offers to try again.
class LoginCanvas : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY passwordChanged)
    Q_PROPERTY(QString header MEMBER m_header NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER m_isBusy NOTIFY changed)
    Q_PROPERTY(bool showsFields READ ShowsFields NOTIFY changed)
    Q_PROPERTY(bool remembersUser READ RemembersUser NOTIFY changed)
    Q_PROPERTY(bool offersLanguage READ OffersLanguage CONSTANT)
    /// What keeps the user from signing in and what to do, or what they must know first. Empty for nothing.
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)

public:
    static inline SignInStartNotes StartNote;

    explicit LoginCanvas(QObject* parent = nullptr);

    Q_INVOKABLE void onClicked_Login();
    Q_INVOKABLE void onClicked_OfflinePlayer();
    Q_INVOKABLE void onClicked_ForgetUser();
    Q_INVOKABLE void onClicked_Exit();
    /// 0 is Turkish and 1 English.
    Q_INVOKABLE void onLanguageToggleChanged(int language);
    Q_INVOKABLE void openLandingPage();
    Q_INVOKABLE void openVelantoPage();

    void DisableAllInputFields();
    void EnableAllInputFields();

    bool ShowsFields() const { return m_showsFields; }
    static bool RemembersUser();
    static bool OffersLanguage();

signals:
    void changed();
    void emailChanged();
    void passwordChanged();
    void emailWanted();
    void passwordWanted();

protected:
    void Start() override;
    void Update() override;

private:
    void SetBusy(bool isBusy);
    void SetEmail(const QString& email);
    void BecomeReady();
    void ChooseDataServer() const;
    void SetNotice(const QString& notice);
    /// True when an account server is named; otherwise the notice says where to name one.
    bool RequireAccountServer();

    Task<> TestConnection();
    Task<> SignIn();
    Task<bool> HasCredentials();
    Task<bool> SignInAtAccountServer();
    Task<bool> GetDefaultDataServer();
    Task<bool> FindDataServer();
    Task<bool> CheckUser();
    Task<> GetUploadLimit();
    Task<bool> OfferRetry(QString question);

    QString m_email;
    QString m_password;
    QString m_header = "Velanto Connect";
    QString m_notice;
    bool m_isBusy = false;
    bool m_showsFields = false;
    bool m_usesDeveloperServer = false;
};

} // namespace Dravik::VelantoConnect
