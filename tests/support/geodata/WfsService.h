#pragma once

#include "support/FakeHttpServer.h"

namespace Dravik::VelantoConnect::Testing {

/// A real WFS on loopback: MapServer, over the layers "schools" and "districts" of fixtures/wfs.
///
/// The local server calls it while it answers the client, so the client must talk to
/// `LocalServerFixture::DirectUrl`, and not to the relay, which blocks the test's thread.
class WfsService : public FakeHttpServer
{
public:
    WfsService();

    QString Address() const { return Url("/wfs"); }
};

} // namespace Dravik::VelantoConnect::Testing
