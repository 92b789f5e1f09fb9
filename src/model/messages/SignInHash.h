#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// The lower-case hexadecimal SHA-512 of the text's UTF-8 bytes: how the application and its account server
/// hash what both of them know.
QString Sha512Hex(const QString& text);

/// What the application sends in place of a password; the account server computes it again to compare.
QString SignInHash(const QString& password, const QString& loginSalt);

} // namespace Dravik::VelantoConnect
