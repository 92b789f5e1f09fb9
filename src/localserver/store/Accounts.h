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

/// The users, their passwords and their sessions. Call it inside a transaction, except where it says.
class Accounts
{
public:
    Accounts(Database& database, DeploymentSecrets secrets);

    bool IsEmpty() const;
    /// Gives the new user's id. Throws when the e-mail is taken or a required value is empty.
    int Add(const NewAccount& account);
    std::optional<UserInfoResponse> Find(int userId) const;

    /// Opens a session in place of the user's earlier one. Gives nothing for wrong credentials. Call it
    /// outside a transaction: it hashes the password between two of its own, so that others need not wait.
    std::optional<LoginResponse> SignIn(const QString& mail, const QString& signInHash);
    /// Throws a `Refusal` unless the request comes from our application and from the user's latest session.
    void Authenticate(const DataServerRequest& request) const;
    /// Call it outside a transaction, like `SignIn`. Throws a `Refusal` for a wrong old password.
    void ChangePassword(int userId, const QString& oldPassword, const QString& newPassword);

private:
    struct StoredPassword
    {
        QByteArray Salt;
        QByteArray Digest;
    };

    /// A made-up salt and no digest for a user who does not exist.
    StoredPassword PasswordOf(int userId) const;
    bool IsPassword(const StoredPassword& stored, const QString& signInHash) const;
    StoredPassword NewPassword(const QString& password) const;
    void SetPassword(int userId, const StoredPassword& password);

    Database& m_database;
    DeploymentSecrets m_secrets;
};

} // namespace Dravik::VelantoConnect
