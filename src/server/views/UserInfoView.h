#pragma once

#include "model/UserInfo.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <QQmlEngine>

#include <optional>

namespace Dravik::VelantoConnect {

/// The home screen's badge with the user's name and company, and the way back to the sign-in screen.
class UserInfoView : public Behaviour, public Single::SingletonBase<UserInfoView>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY changed)
    /// Empty for a user without a company.
    Q_PROPERTY(QString foundation MEMBER m_foundation NOTIFY changed)
    Q_PROPERTY(bool signedIn READ IsSignedIn CONSTANT)

public:
    explicit UserInfoView(QObject* parent = nullptr);

    /// A guest until the account server has named the user.
    static const UserInfo& ActiveUser();
    static bool IsSignedIn();

    Q_INVOKABLE static void userWantsToLogIn();
    Q_INVOKABLE static void userWantsToLogOut();

signals:
    void changed();

protected:
    void Start() override;

private:
    static void SetActiveUser(std::optional<UserInfo> user);
    static void OpenSignInScreen(bool askForLogin);
    void Show(const UserInfo& user);
    void ReportFailure();
    Task<> LookUpUser();

    static inline std::optional<UserInfo> s_activeUser;
    static inline bool s_isConnectionFailed = false;
    QString m_userName;
    QString m_foundation;
};

} // namespace Dravik::VelantoConnect
