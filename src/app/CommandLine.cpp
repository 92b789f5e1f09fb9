#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace Dravik::VelantoConnect {

StartOptions ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication withoutDisplay(argc, argv);

    const QCommandLineOption config(
        "config",
        "Read the deployment settings from the JSON <file>, not from " + DefaultSettingsFile() + ".", "file");
    const QCommandLineOption dataDir("data-dir", "Keep presentations, map tiles and preferences under <dir>.",
                                     "dir");
    const QCommandLineOption edition(
        "edition", "Start the desktop edition, which can edit, or the mobile one.", "desktop|mobile");
    const QCommandLineOption accountServer("account-server", "Sign in at <url>, whatever the settings say.",
                                           "url");
    QCommandLineParser parser;
    parser.setApplicationDescription("Velanto Connect builds presentations on a world map and plays them.");
    parser.addOptions({config, dataDir, edition, accountServer});
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(withoutDisplay);

    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velanto: Unexpected argument '%s'.\n",
                     qUtf8Printable(parser.positionalArguments().first()));
        std::exit(EXIT_FAILURE);
    }
    // Without --config, the file that the local server's setup makes, or that the user put in its place.
    QString configFile = parser.value(config);
    if (configFile.isEmpty() && QFileInfo::exists(DefaultSettingsFile()))
        configFile = DefaultSettingsFile();
    return {configFile, parser.value(dataDir), parser.value(edition), parser.value(accountServer)};
}

} // namespace Dravik::VelantoConnect
