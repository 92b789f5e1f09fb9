#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// The team's server words its refusals in English. This gives those that a user meets in the language of
/// the interface, and any other as the server wrote it.
QString InUiLanguage(const QString& serverMessage);

} // namespace Dravik::VelantoConnect
