/*
 * Hashes texts, hands out the configured login salt and decrypts AES texts with OpenSSL. Decrypt
 * turns its key text into a key and an initialisation vector through GetHashKeys.
 */
#include "server/session/Encyription.h"

#include "core/config/InitConfig.h"
#include "model/messages/SignInHash.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace Dravik::VelantoConnect {

namespace {

constexpr int AesBlockBytes = 16;

const unsigned char* Bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

} // namespace

QString Encyription::GetSHA512(const QString& text)
{
    return Sha512Hex(text);
}

QString Encyription::GetRune()
{
    return InitConfig::Get().LoginSalt;
}

// SHA-256 gives 32 bytes, the length of an AES-256 key; the vector is one block, the first 16 of
// them.
SecurityController::HashKeys SecurityController::GetHashKeys(const QString& key)
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return {digest, digest.first(AesBlockBytes)};
}

std::optional<QString> SecurityController::Decrypt(const QString& key, const QString& data)
{
    const QByteArray cipher = QByteArray::fromBase64(data.toLatin1());
    if (key.isEmpty() || cipher.isEmpty())
        return std::nullopt;

    const HashKeys keys = GetHashKeys(key);
    // Frees the context on every way out.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // OpenSSL may write up to one block more than it is given, hence the spare 16 bytes.
    std::vector<unsigned char> plain(cipher.size() + AesBlockBytes);
    int bodySize = 0;
    int tailSize = 0;
    // Each step needs the one before, and the chain stops at the first failure. The final step
    // checks the padding, so it fails when the cipher is no whole number of blocks, and usually
    // for a wrong key.
    const bool isDecrypted = context
                             && EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(keys.Key),
                                                   Bytes(keys.InitialisationVector))
                             && EVP_DecryptUpdate(context.get(), plain.data(), &bodySize, Bytes(cipher),
                                                  static_cast<int>(cipher.size()))
                             && EVP_DecryptFinal_ex(context.get(), plain.data() + bodySize, &tailSize);
    if (!isDecrypted)
        return std::nullopt;
    // The sizes leave out the padding. A text of 20 bytes has a cipher of 32: the update gives 16
    // bytes, the final step 4.
    return QString::fromUtf8(reinterpret_cast<const char*>(plain.data()), bodySize + tailSize);
}

} // namespace Dravik::VelantoConnect
