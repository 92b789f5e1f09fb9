/*
 * Answers requests for map tiles with pictures computed from the tile's address, so a test can
 * work out the expected colour of a spot with the same `QuarterColor`. The constructor changes the
 * program's shared settings, so it affects every map that reads them afterwards.
 */
#include "support/map/FakeTileServer.h"

#include "core/config/InitConfig.h"
#include "map/tiles/MapStreamer.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

namespace Dravik::VelantoConnect::Testing {

FakeTileServer::FakeTileServer()
    : FakeHttpServer(&FakeTileServer::Tile)
{
    TileServiceSettings& services = InitConfig::Get().TileServices;
    services.OpenStreetMap = Url("/osm");
    services.OpenTopoMap = Url("/topo");
    services.Wikimedia = services.Esri = services.Here = services.Thunderforest = Url();
    MapStreamer::use_online = true;
}

FakeAnswer FakeTileServer::Tile(const ReceivedRequest& request)
{
    constexpr int Half = 128;
    // Takes the last three numbers of the path as zoom, column and row: `/osm/3/4/5.png` gives 3,
    // 4 and 5. A path that does not match gives zeros.
    const auto address = QRegularExpression(R"(/(\d+)/(\d+)/(\d+)\.\w+$)").match(request.Path());
    const auto number = [&address](int group) { return address.captured(group).toInt(); };

    QImage tile(2 * Half, 2 * Half, QImage::Format_RGB32);
    QPainter painter(&tile);
    for (const QPoint quarter : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        // The upper right quarter of tile 3/4/5 is coloured as tile 4/9/10.
        painter.fillRect(
            QRect(quarter * Half, QSize(Half, Half)),
            QuarterColor(number(1) + 1, 2 * number(2) + quarter.x(), 2 * number(3) + quarter.y()));
    }
    painter.end();

    QBuffer png;
    tile.save(&png, "PNG");
    return {.Body = png.data(), .ContentType = "image/png"};
}

QColor FakeTileServer::QuarterColor(int zoom, int column, int row)
{
    // Red and green repeat every 11 columns or rows, so 9 and 20 look the same. Zoom 4, column 9,
    // row 10 gives 184, 200, 72.
    return {40 + column % 11 * 16, 40 + row % 11 * 16, 40 + zoom * 8};
}

} // namespace Dravik::VelantoConnect::Testing
