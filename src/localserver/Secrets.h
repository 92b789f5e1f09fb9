#pragma once

#include "platform/json/JsonFields.h"

#include <QByteArray>
#include <QString>

namespace Dravik::VelantoConnect {

/// What the application and its servers share. Both read it from the same settings file.
struct DeploymentSecrets
{
    QString RuneToken;
    QString LoginSalt;

    JSON_FIELDS(RuneToken, LoginSalt)

    /// Throws when the file cannot be read or lacks one of the two.
    static DeploymentSecrets Load(const QString& path);
    static DeploymentSecrets Generate();

    QString ApplicationId() const;
    /// What the application sends in place of this password.
    QString SignInHash(const QString& password) const;
};

/// Letters and digits from the system's secure generator.
QString RandomText(int length);

/// Takes the same time wherever the two differ.
bool SecretsMatch(const QByteArray& first, const QByteArray& second);

/// A quick hash, good enough for a random token.
QByteArray TokenDigest(const QString& token);

/// A slow hash, for what a person chose.
QByteArray PasswordDigest(const QString& signInHash, const QByteArray& salt);

} // namespace Dravik::VelantoConnect
