#pragma once

#include <QByteArray>

namespace Dravik::VelantoConnect {

/// The text of a geodata file or answer in UTF-8, without a byte-order mark. UTF-16 is told by its first
/// bytes. Anything else that is not valid UTF-8 is in the encoding that its XML declaration names, or else
/// in the Turkish code page, which includes ISO-8859-9.
QByteArray ToUtf8(const QByteArray& bytes);

} // namespace Dravik::VelantoConnect
