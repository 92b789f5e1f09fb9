#include "localserver/store/Accounts.h"

#include "localserver/Refusal.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int TokenLength = 48;
constexpr int SaltLength = 24;

} // namespace

Accounts::Accounts(Database& database, DeploymentSecrets secrets)
    : m_database(database)
    , m_secrets(std::move(secrets))
{}

bool Accounts::IsEmpty() const
{
    return !m_database.HasRow("SELECT 1 FROM users");
}

int Accounts::Add(const NewAccount& account)
{
    const QString mail = account.Mail.trimmed();
    if (mail.isEmpty())
        throw Refusal(Refusal::Malformed, "An account needs an e-mail address.");
    if (m_database.HasRow("SELECT 1 FROM users WHERE mail = ?", mail))
        throw Refusal(Refusal::Malformed, mail + " has an account already.");

    const QString name = account.Name.isEmpty() ? mail.section('@', 0, 0) : account.Name;
    const int id =
        m_database.Insert("INSERT INTO users (mail, name, surname, company, team) VALUES (?, ?, ?, ?, ?)",
                          mail, name, account.Surname, account.Company, account.Team);
    SetPassword(id, account.Password);
    return id;
}

std::optional<UserInfoResponse> Accounts::Find(int userId) const
{
    SqlRows user = m_database.Query("SELECT name, surname, company FROM users WHERE id = ?", userId);
    if (!user.Next())
        return std::nullopt;
    return UserInfoResponse{.name = user.Text(0), .surname = user.Text(1), .corporate = user.Text(2)};
}

std::optional<LoginResponse> Accounts::SignIn(const QString& mail, const QString& signInHash)
{
    SqlRows user = m_database.Query(
        "SELECT id, name, company, team, session_token_digest IS NULL, mail FROM users WHERE mail = ?", mail);
    const int id = user.Next() ? user.Int(0) : 0;
    if (!IsPassword(id, signInHash))
        return std::nullopt;

    LoginResponse login{.user_id = id,
                        .user_token = RandomText(TokenLength),
                        .name = user.Text(1),
                        .corporate = user.Text(2),
                        .TeamID = user.Int(3),
                        .first_login = user.Int(4) != 0,
                        .session_token = RandomText(TokenLength),
                        .username = user.Text(5)};
    m_database.Run("UPDATE users SET user_token_digest = ?, session_token_digest = ? WHERE id = ?",
                   TokenDigest(login.user_token), TokenDigest(login.session_token), id);
    return login;
}

void Accounts::Authenticate(const DataServerRequest& request) const
{
    if (!SecretsMatch(request.ApplicationId.toUtf8(), m_secrets.ApplicationId().toUtf8()))
        throw Refusal(Refusal::UnknownApplication, "This application is not known to the server.");

    SqlRows user = m_database.Query("SELECT user_token_digest, session_token_digest FROM users WHERE id = ?",
                                    request.UserId);
    if (!user.Next() || !SecretsMatch(user.Bytes(0), TokenDigest(request.UserToken))
        || !SecretsMatch(user.Bytes(1), TokenDigest(request.SessionToken)))
        throw Refusal(Refusal::InvalidSession, "The session is not valid.");
}

void Accounts::ChangePassword(int userId, const QString& oldPassword, const QString& newPassword)
{
    if (!IsPassword(userId, m_secrets.SignInHash(oldPassword)))
        throw Refusal(Refusal::WrongPassword, "The current password is wrong.");
    SetPassword(userId, newPassword);
}

bool Accounts::IsPassword(int userId, const QString& signInHash) const
{
    SqlRows user = m_database.Query("SELECT password_salt, password_digest FROM users WHERE id = ?", userId);
    const bool exists = user.Next();
    // Hashing for an unknown user too keeps the time of the answer from telling who has an account.
    const QByteArray digest = PasswordDigest(signInHash, exists ? user.Bytes(0) : QByteArray(SaltLength, 0));
    return exists && SecretsMatch(digest, user.Bytes(1));
}

void Accounts::SetPassword(int userId, const QString& password)
{
    // The sign-in screen takes no empty password, so the account would be lost.
    if (password.isEmpty())
        throw Refusal(Refusal::Malformed, "The password must not be empty.");

    const QByteArray salt = RandomText(SaltLength).toLatin1();
    m_database.Run("UPDATE users SET password_salt = ?, password_digest = ? WHERE id = ?", salt,
                   PasswordDigest(m_secrets.SignInHash(password), salt), userId);
}

} // namespace Dravik::VelantoConnect
