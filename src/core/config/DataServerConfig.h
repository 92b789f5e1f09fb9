#pragma once

#include "platform/json/JsonFields.h"

#include <QString>

namespace Dravik::VelantoConnect {

enum class DataServerAddressType { LAN, WAN, None };

/// The two addresses of a data server, and which of them answered.
struct DataServerConfig
{
    DataServerAddressType UsedAdressType = DataServerAddressType::None;
    QString LAN;
    QString WAN;

    JSON_FIELDS(LAN, WAN)

    const QString& GetServer() const { return UsedAdressType == DataServerAddressType::LAN ? LAN : WAN; }
};

} // namespace Dravik::VelantoConnect
