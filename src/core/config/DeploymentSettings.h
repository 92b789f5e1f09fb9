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

} // namespace Dravik::VelantoConnect
