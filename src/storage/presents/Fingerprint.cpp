/*
 * Wraps an OpenSSL digest context that is started in the constructor, fed by `Add` and finished by
 * `Hex`.
 */
#include "storage/presents/Fingerprint.h"

#include <openssl/evp.h>

#include <new>

namespace Dravik::VelantoConnect {

Fingerprint::Fingerprint()
    : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    // A context that cannot be made and a digest that cannot be started are both reported as
    // `bad_alloc`.
    if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr))
        throw std::bad_alloc();
}

Fingerprint::~Fingerprint() = default;

QString Fingerprint::Of(QByteArrayView bytes)
{
    Fingerprint print;
    print.Add(bytes);
    return print.Hex();
}

void Fingerprint::Add(QByteArrayView bytes)
{
    EVP_DigestUpdate(m_context.get(), bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QString Fingerprint::Hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_context.get(), digest, &size);
    // Just the `size` bytes that were written are converted: 32 for SHA-256, which gives 64 hex
    // digits.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), size).toHex());
}

} // namespace Dravik::VelantoConnect
