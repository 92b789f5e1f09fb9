#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// The hashes that the servers expect.
class Encyription
{
public:
    /// Of the text's UTF-8 bytes, in lower-case hexadecimal.
    static QString GetSHA512(const QString& text);
    /// The salt that follows the password before it is hashed; the account server knows it too.
    static QString GetRune();
};

/// AES-256 in CBC mode, keyed with a text.
class SecurityController
{
public:
    struct HashKeys
    {
        QByteArray Key;
        QByteArray InitialisationVector;
    };

    static HashKeys GetHashKeys(const QString& key);
    /// `data` is Base64. Gives nothing for an empty argument or a failed decryption.
    static std::optional<QString> Decrypt(const QString& key, const QString& data);
};

} // namespace Dravik::VelantoConnect
