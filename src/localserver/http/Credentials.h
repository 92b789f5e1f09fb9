#pragma once

#include "model/messages/DataServerMessage.h"

#include <QByteArray>

#include <optional>

namespace Dravik::VelantoConnect {

/// The credentials among the top-level members of a JSON object, found without parsing the rest, so that a
/// large body is taken apart only for a known sender. Nothing when the text is not such an object, or when
/// a credential is not of its kind, such as a user id of 2.5 or "2".
std::optional<DataServerRequest> PeekCredentials(const QByteArray& json);

} // namespace Dravik::VelantoConnect
