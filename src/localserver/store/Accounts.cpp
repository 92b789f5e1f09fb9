/*
 * Stores users with a salted password digest and the digests of two session tokens, and checks
 * callers against them. A sign-in or a change of password reads the stored password in one
 * transaction, hashes with none open, then writes in a second one that first checks that the
 * stored digest is still the same. SignIn hands out the tokens that Authenticate later demands.
 */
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
    // The trimmed mail is what is compared and stored, so spaces around it make no second account.
    if (m_database.HasRow("SELECT 1 FROM users WHERE mail = ?", mail))
        throw Refusal(Refusal::Malformed, mail + " has an account already.");

    const QString name = account.Name.isEmpty() ? mail.section('@', 0, 0) : account.Name;
    const int id =
        m_database.Insert("INSERT INTO users (mail, name, surname, company, team) VALUES (?, ?, ?, ?, ?)",
                          mail, name, account.Surname, account.Company, account.Team);
    // NewPassword throws for an empty password when the row is in already, so the caller's
    // transaction must roll back to take it out again.
    SetPassword(id, NewPassword(account.Password));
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
    const auto [id, stored] = m_database.InTransaction([&] {
        SqlRows user = m_database.Query("SELECT id FROM users WHERE mail = ?", mail);
        // With 0 for an unknown mail, PasswordOf gives a record without a digest, so the hashing
        // below still runs and the sign-in then fails like one with a wrong password.
        const int id = user.Next() ? user.Int(0) : 0;
        return std::pair(id, PasswordOf(id));
    });
    if (!IsPassword(stored, signInHash))
        return std::nullopt;

    return m_database.InTransaction([&]() -> std::optional<LoginResponse> {
        SqlRows user = m_database.Query("SELECT name, company, team, session_token_digest IS NULL, mail, "
                                        "password_digest FROM users WHERE id = ?",
                                        id);
        // The password may have changed while it was being hashed.
        if (!user.Next() || !SecretsMatch(user.Bytes(5), stored.Digest))
            return std::nullopt;
        // first_login is true while session_token_digest is still NULL, so it has to be read
        // before the update below fills that column.
        LoginResponse login{.user_id = id,
                            .user_token = RandomText(TokenLength),
                            .name = user.Text(0),
                            .corporate = user.Text(1),
                            .TeamID = user.Int(2),
                            .first_login = user.Int(3) != 0,
                            .session_token = RandomText(TokenLength),
                            .username = user.Text(4)};
        // Only digests are stored, so the tokens themselves leave in this answer and cannot be
        // read back later. Writing over the old digests ends the earlier session, as Authenticate
        // compares with these columns.
        m_database.Run("UPDATE users SET user_token_digest = ?, session_token_digest = ? WHERE id = ?",
                       TokenDigest(login.user_token), TokenDigest(login.session_token), id);
        return login;
    });
}

void Accounts::Authenticate(const DataServerRequest& request) const
{
    if (!SecretsMatch(request.ApplicationId.toUtf8(), m_secrets.ApplicationId().toUtf8()))
        throw Refusal(Refusal::UnknownApplication, "This application is not known to the server.");

    SqlRows user = m_database.Query("SELECT user_token_digest, session_token_digest FROM users WHERE id = ?",
                                    request.UserId);
    // An unknown user and a wrong token of either kind get the same refusal, so the answer does
    // not tell which it was.
    if (!user.Next() || !SecretsMatch(user.Bytes(0), TokenDigest(request.UserToken))
        || !SecretsMatch(user.Bytes(1), TokenDigest(request.SessionToken)))
        throw Refusal(Refusal::InvalidSession, "The session is not valid.");
}

void Accounts::ChangePassword(int userId, const QString& oldPassword, const QString& newPassword)
{
    const StoredPassword stored = m_database.InTransaction([&] { return PasswordOf(userId); });
    if (!IsPassword(stored, m_secrets.SignInHash(oldPassword)))
        throw Refusal(Refusal::WrongPassword, "The current password is wrong.");
    const StoredPassword changed = NewPassword(newPassword);
    m_database.InTransaction([&] {
        // The hashing ran with no transaction open, so another change may have come in between;
        // without this second look it would be silently overwritten.
        if (!SecretsMatch(PasswordOf(userId).Digest, stored.Digest))
            throw Refusal(Refusal::WrongPassword, "The password has just been changed elsewhere.");
        SetPassword(userId, changed);
        return true;
    });
}

Accounts::StoredPassword Accounts::PasswordOf(int userId) const
{
    SqlRows user = m_database.Query("SELECT password_salt, password_digest FROM users WHERE id = ?", userId);
    if (!user.Next())
        return {QByteArray(SaltLength, 0), {}};
    return {user.Bytes(0), user.Bytes(1)};
}

bool Accounts::IsPassword(const StoredPassword& stored, const QString& signInHash) const
{
    // Hashing for an unknown user too keeps the time of the answer from telling who has an account.
    const QByteArray digest = PasswordDigest(signInHash, stored.Salt);
    return !stored.Digest.isEmpty() && SecretsMatch(digest, stored.Digest);
}

Accounts::StoredPassword Accounts::NewPassword(const QString& password) const
{
    // The sign-in screen takes no empty password, so the account would be lost.
    if (password.isEmpty())
        throw Refusal(Refusal::Malformed, "The password must not be empty.");
    const QByteArray salt = RandomText(SaltLength).toLatin1();
    // The digest is made over the outcome of SignInHash, not the password itself, because that is
    // what SignIn is given to compare.
    return {salt, PasswordDigest(m_secrets.SignInHash(password), salt)};
}

void Accounts::SetPassword(int userId, const StoredPassword& password)
{
    // Both columns change in one statement, since a digest can be checked only with the salt that
    // it was made with.
    m_database.Run("UPDATE users SET password_salt = ?, password_digest = ? WHERE id = ?", password.Salt,
                   password.Digest, userId);
}

} // namespace Dravik::VelantoConnect
