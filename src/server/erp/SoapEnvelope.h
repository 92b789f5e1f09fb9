#pragma once

#include "server/erp/SoapHttpClient.h"

#include <optional>

namespace Dravik::VelantoConnect {

QByteArray WriteSoapRequest(const SoapCall& call, const QString& operationNamespace);

/// The fault's text; empty when the answer is no fault.
QString ReadSoapFault(const QByteArray& answer);

/// The parts of the operation's response element; nothing when the answer has no such element.
std::optional<QVariantList> ReadSoapResults(const QByteArray& answer, const QString& operation,
                                            const QString& responseNamespace);

} // namespace Dravik::VelantoConnect
