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
};

/// Starts the application core: overlays `InitConfig` and `UserConfig` with the settings file, fixes the
/// edition, creates the local folders and opens the preference store. When that fails, it gives one message
/// for the user.
[[nodiscard]] std::optional<QString> ApplyDeploymentSettings(const StartOptions& options);

/// Where the settings file lies when the command line names none. The local server's `setup` writes it there.
QString DefaultSettingsFile();

/// The settings file that was read, or else the one that would be: for telling the user where to look.
QString SettingsFileInUse();

/// Signs in at the local server at `address`, with the token and the salt that its `setup` has just written
/// into the settings file.
[[nodiscard]] std::optional<QString> UseLocalServer(const QString& address);

} // namespace Dravik::VelantoConnect
