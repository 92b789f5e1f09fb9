#pragma once

#include "support/FakeHttpServer.h"

#include <QColor>

namespace Dravik::VelantoConnect::Testing {

/// A tile service on loopback, to which it points every base map that needs no key. Each quarter of a tile
/// has a colour of its own, so a screen's pixels tell which tile lies where, and which way up.
class FakeTileServer : public FakeHttpServer
{
public:
    FakeTileServer();

    /// The usual answer, for a handler that only sometimes does something else.
    static FakeAnswer Tile(const ReceivedRequest& request);
    /// The colour of a quarter, named as the tile of the next level that covers it. No channel is above 200.
    static QColor QuarterColor(int zoom, int column, int row);
};

} // namespace Dravik::VelantoConnect::Testing
