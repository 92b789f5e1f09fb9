#include "localserver/Secrets.h"

#include "model/messages/SignInHash.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <semaphore>

namespace Dravik::VelantoConnect {

namespace {

constexpr int SecretLength = 36;

// scrypt: 32 MiB and some tens of milliseconds for each guess.
constexpr std::uint64_t ScryptCost = 1 << 15;
constexpr std::uint64_t ScryptBlockSize = 8;
constexpr std::uint64_t ScryptMemoryLimitBytes = 64 << 20;
constexpr int DigestBytes = 32;
/// Hashes at once; each takes its memory, so that a flood of sign-ins cannot take all of it.
constexpr int ConcurrentHashes = 4;

} // namespace

DeploymentSecrets DeploymentSecrets::Load(const QString& path)
{
    QString error = "it needs RuneToken and LoginSalt";
    const auto text = ReadWholeFile(path, &error);
    const auto secrets = text ? Json::TryFromText<DeploymentSecrets>(*text, &error) : std::nullopt;
    if (!secrets || secrets->RuneToken.isEmpty() || secrets->LoginSalt.isEmpty())
        throw std::runtime_error(("Cannot use " + path + ": " + error).toStdString());
    return *secrets;
}

DeploymentSecrets DeploymentSecrets::Generate()
{
    return {RandomText(SecretLength), RandomText(SecretLength)};
}

QString DeploymentSecrets::ApplicationId() const
{
    return Sha512Hex(RuneToken);
}

QString DeploymentSecrets::SignInHash(const QString& password) const
{
    return VelantoConnect::SignInHash(password, LoginSalt);
}

QString RandomText(int length)
{
    // Without the characters that are easily mistaken for one another.
    constexpr std::string_view alphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString text;
    while (text.size() < length)
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))]);
    return text;
}

bool SecretsMatch(const QByteArray& first, const QByteArray& second)
{
    return first.size() == second.size()
           && CRYPTO_memcmp(first.constData(), second.constData(), first.size()) == 0;
}

QByteArray TokenDigest(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray PasswordDigest(const QString& signInHash, const QByteArray& salt)
{
    static std::counting_semaphore<ConcurrentHashes> turns(ConcurrentHashes);
    turns.acquire();
    const auto release = qScopeGuard([] { turns.release(); });
    const QByteArray input = signInHash.toUtf8();
    QByteArray digest(DigestBytes, Qt::Uninitialized);
    if (!EVP_PBE_scrypt(input.constData(), input.size(),
                        reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), ScryptCost,
                        ScryptBlockSize, 1, ScryptMemoryLimitBytes,
                        reinterpret_cast<unsigned char*>(digest.data()), digest.size()))
        throw std::runtime_error("The password could not be hashed.");
    return digest;
}

} // namespace Dravik::VelantoConnect
