/*
 * Answers each request by running MapServer's mapserv as a CGI program: the query goes in through
 * environment variables, and the body is cut out of what it prints.
 */
#include "support/geodata/WfsService.h"

#include "support/geodata/GeodataSamples.h"

#include <QProcess>

namespace Dravik::VelantoConnect::Testing {

namespace {

FakeAnswer AskMapServer(const ReceivedRequest& request)
{
    // Written at the first request and kept for the later ones. It gives the map file the name
    // FIXTURE.
    static const QString configuration =
        WriteSample("mapserver.conf", "CONFIG ENV MS_MAP_NO_PATH \"1\" END MAPS FIXTURE \""
                                          + FixturePath("wfs/service.map").toUtf8() + "\" END END");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MAPSERVER_CONFIG_FILE", configuration);
    environment.insert("REQUEST_METHOD", "GET");
    // The query "service=WFS" becomes "map=FIXTURE&service=WFS".
    environment.insert("QUERY_STRING", "map=FIXTURE&" + request.Target.split('?').value(1));
    // Without this, KML comes out with the latitude first.
    environment.insert("OGR_CT_FORCE_TRADITIONAL_GIS_ORDER", "YES");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start("mapserv", QStringList());
    if (!program.waitForFinished())
        return {.Status = 500};
    const QByteArray output = program.readAllStandardOutput();
    const QByteArray endOfHeaders = "\r\n\r\n";
    // CGI output starts with headers, which end at the first empty line; only what follows is the
    // body.
    return {.Body = output.mid(output.indexOf(endOfHeaders) + endOfHeaders.size()),
            .ContentType = "text/xml"};
}

} // namespace

WfsService::WfsService()
    : FakeHttpServer(AskMapServer)
{}

} // namespace Dravik::VelantoConnect::Testing
