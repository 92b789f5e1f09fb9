/*
 * Hashes a text's UTF-8 bytes, and for sign-in the password with the salt appended; swapping the
 * two changes the hash.
 */
#include "model/messages/SignInHash.h"

#include <QCryptographicHash>

namespace Dravik::VelantoConnect {

QString Sha512Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha512).toHex());
}

QString SignInHash(const QString& password, const QString& loginSalt)
{
    return Sha512Hex(password + loginSalt);
}

} // namespace Dravik::VelantoConnect
