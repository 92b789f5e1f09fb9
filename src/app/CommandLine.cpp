/*
 * Turns the command line into the `StartOptions` that the deployment settings are then read with.
 * Options that the user left out stay empty, except the settings file, which falls back to the
 * usual one when that exists. Help, a bad command line and the version question end the process
 * here, so a return means that the program should start. The version question reads the settings
 * too, because the edition may come from them.
 */
#include "app/CommandLine.h"

#include "core/config/InitConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace Dravik::VelantoConnect {

namespace {

/// Names the edition that these options would start, from the settings that the start would read.
[[noreturn]] void ShowVersion(const StartOptions& options)
{
    const QString version =
        QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion();
    // The edition is known only once the settings are read. If that fails, the bare version still
    // goes to stdout, while the reason goes to stderr with a failing exit code.
    if (const auto problem = ReadDeploymentSettings(options)) {
        std::printf("%s\n", qUtf8Printable(version));
        std::fprintf(stderr, "velanto: %s\n", qUtf8Printable(*problem));
        std::exit(EXIT_FAILURE);
    }
    std::printf("%s (%s edition)\n", qUtf8Printable(version), qUtf8Printable(InitConfig::Get().Edition));
    std::exit(EXIT_SUCCESS);
}

} // namespace

StartOptions ReadCommandLine(int argc, char** argv)
{
    // The parser takes its arguments from an application object. This one needs no display and is
    // gone on return, so the caller can make its own.
    const QCoreApplication withoutDisplay(argc, argv);

    const QCommandLineOption config(
        "config",
        "Read the deployment settings from the JSON <file>, not from " + DefaultSettingsFile() + ".", "file");
    const QCommandLineOption dataDir("data-dir", "Keep presentations, map tiles and preferences under <dir>.",
                                     "dir");
    const QCommandLineOption edition(
        "edition",
        "Start the desktop edition, which can edit, or the mobile one. Without it, "
        "the settings file's Edition holds, else "
            + InitConfig::BuiltEdition() + '.',
        "desktop|mobile");
    const QCommandLineOption accountServer("account-server", "Sign in at <url>, whatever the settings say.",
                                           "url");
    QCommandLineParser parser;
    parser.setApplicationDescription("Velanto Connect builds presentations on a world map and plays them.");
    // Not `addVersionOption`, with which `process` would print and exit before the settings could
    // be looked at.
    const QCommandLineOption version({"v", "version"},
                                     "Displays the version and the edition that would start.");
    parser.addOptions({config, dataDir, edition, accountServer});
    parser.addHelpOption();
    parser.addOption(version);
    parser.process(withoutDisplay);

    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velanto: Unexpected argument '%s'.\n",
                     qUtf8Printable(parser.positionalArguments().first()));
        std::exit(EXIT_FAILURE);
    }
    // Without --config, the file that the local server's setup makes, or that the user put in its place.
    StartOptions options{parser.value(config), parser.value(dataDir), parser.value(edition),
                         parser.value(accountServer)};
    if (options.ConfigFile.isEmpty() && QFileInfo::exists(DefaultSettingsFile())) {
        options.ConfigFile = DefaultSettingsFile();
        options.IsConfigFileFound = true;
    }
    // Comes last, so that it sees the settings file found above.
    if (parser.isSet(version))
        ShowVersion(options);
    return options;
}

} // namespace Dravik::VelantoConnect
