#pragma once

#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// What the command line says. An empty text leaves the choice to the defaults.
struct StartOptions
{
    QString ConfigFile;
    QString DataDir;
    /// These two hold over the settings file's.
    QString Edition;
    QString AccountServer;
    /// `ConfigFile` was found at its usual place, not named on the command line. When it cannot be read, the
    /// run goes on with the built-in settings, and `SettingsFileProblem` says why.
    bool IsConfigFileFound = false;
};

/// Overlays `InitConfig` and `UserConfig` with the settings file and the command line, and fixes the edition:
/// `--edition`, else the file's `Edition`, else the one that this build was made for. It touches no folder.
/// When the program cannot start with them, it gives one message for the user.
[[nodiscard]] std::optional<QString> ReadDeploymentSettings(const StartOptions& options);

/// Starts the application core: reads the settings as above, creates the local folders and opens the
/// preference store. When that fails, it gives one message for the user.
[[nodiscard]] std::optional<QString> ApplyDeploymentSettings(const StartOptions& options);

/// Why the settings file found at its usual place could not be read; empty when it could, or there was none.
/// The file is left as it is.
QString SettingsFileProblem();

/// Where the settings file lies when the command line names none. The local server's `setup` writes it there.
QString DefaultSettingsFile();

/// The settings file that was read, or else the one that would be: for telling the user where to look.
QString SettingsFileInUse();

/// Signs in at the local server at `address`, with the token and the salt that its `setup` has just written
/// into the settings file.
[[nodiscard]] std::optional<QString> UseLocalServer(const QString& address);

} // namespace Dravik::VelantoConnect
