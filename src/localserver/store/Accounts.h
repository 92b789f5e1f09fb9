#pragma once

#include "localserver/Secrets.h"
#include "localserver/store/Database.h"
#include "model/messages/AccountMessages.h"
#include "model/messages/DataServerMessage.h"

#include <optional>

namespace Dravik::VelantoConnect {

struct NewAccount
{
    QString Mail;
    QString Name;
    QString Surname;
    QString Company;
    /// 0 for none.
    int Team = 0;
    QString Password;
};

/// The users, their passwords and their sessions. Call it inside a transaction.
class Accounts
{
public:
    Accounts(Database& database, DeploymentSecrets secrets);

    bool IsEmpty() const;
    /// Gives the new user's id. Throws when the e-mail is taken or a required value is empty.
    int Add(const NewAccount& account);
    std::optional<UserInfoResponse> Find(int userId) const;

    /// Opens a session in place of the user's earlier one. Gives nothing for wrong credentials.
    std::optional<LoginResponse> SignIn(const QString& mail, const QString& signInHash);
    /// Throws a `Refusal` unless the request comes from our application and from the user's latest session.
    void Authenticate(const DataServerRequest& request) const;
    void ChangePassword(int userId, const QString& oldPassword, const QString& newPassword);

private:
    bool IsPassword(int userId, const QString& signInHash) const;
    void SetPassword(int userId, const QString& password);

    Database& m_database;
    DeploymentSecrets m_secrets;
};

} // namespace Dravik::VelantoConnect
