/*
 * Builds the running configuration in layers: the built-in values, then the settings file, then
 * the command line. ReadDeploymentSettings does this in memory; ApplyDeploymentSettings calls it
 * first and goes on to the folders and the preference store only when it reports nothing.
 * UseLocalServer changes the same global InitConfig, but takes just the sign-in values from the
 * file. File and JSON errors are caught here and reach the caller as text. Two file-level strings
 * keep the chosen path and the reason for a failed read for whoever asks afterwards.
 */
#include "core/config/DeploymentSettings.h"

#include "core/config/InitConfig.h"
#include "core/config/UserConfig.h"
#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

#include <QStandardPaths>

namespace Dravik::VelantoConnect {

namespace {

QString s_settingsFileInUse;
QString s_settingsFileProblem;

/// Reads the member into the field of its name. False when the record has no such field.
template <JsonRecord Record>
bool ReadKey(const JsonMember& member, Record& record)
{
    // Moves in step with JsonFields(), so both must list the fields in the same order.
    auto name = Detail::FieldNames<Record>.begin();
    try {
        return std::apply(
            [&](auto&... field) {
                // Tries the fields in turn and stops at the first match. With fields A, B and C
                // and the key B, A fails, B is read and C is not looked at. The comma operator
                // makes a finished read count as true.
                return ((*name++ == member.Key && (Json::Read(member.Value, field), true)) || ...);
            },
            record.JsonFields());
    } catch (const JsonError& error) {
        // Puts the key in front, since the inner error does not know which field was being read.
        throw JsonError('"' + std::string(member.Key) + "\": " + error.what());
    }
}

void RequirePositiveSizes(const InitConfig& config)
{
    // Of a resolution the smaller side is checked, so 1920x0 counts as 0 and is refused.
    // ParallelDownloadLimit_MobileDivide must not be 0, because InitConfig::ParallelDownloadLimit
    // divides by it.
    const std::pair<const char*, int> sizes[] = {
        {"ResolutionHigh", std::min(config.ResolutionHigh.Width, config.ResolutionHigh.Height)},
        {"ResolutionNormal", std::min(config.ResolutionNormal.Width, config.ResolutionNormal.Height)},
        {"ResolutionLow", std::min(config.ResolutionLow.Width, config.ResolutionLow.Height)},
        {"ParallelDownloadLimit_Low", config.ParallelDownloadLimit_Low},
        {"ParallelDownloadLimit_Normal", config.ParallelDownloadLimit_Normal},
        {"ParallelDownloadLimit_High", config.ParallelDownloadLimit_High},
        {"ParallelDownloadLimit_MobileDivide", config.ParallelDownloadLimit_MobileDivide},
        {"TileResolution", config.TileResolution},
    };
    for (const auto& [key, size] : sizes) {
        if (size < 1)
            throw JsonError('"' + std::string(key) + "\" must be at least 1");
    }
}

void RequireKnownEdition(const QString& edition)
{
    if (edition != "mobile" && edition != "desktop")
        throw JsonError(
            ("\"Edition\" must be \"mobile\" or \"desktop\", not \"" + edition + '"').toStdString());
}

JsonDocument ReadSettingsObject(const QString& path)
{
    JsonDocument document(FileManager::ReadAllBytes(path));
    if (!document.Root().IsObject())
        throw JsonError("it must hold one JSON object");
    return document;
}

/// Takes all of the file or, when any of it is wrong, none.
void ReadSettingsFile(const QString& path)
{
    // Works on copies: an error in a later key or in the checks below leaves both global records
    // as they were.
    InitConfig init = InitConfig::Get();
    UserConfig user = UserConfig::Get();
    const JsonDocument document = ReadSettingsObject(path);
    for (const JsonMember member : document.Root().Members()) {
        // InitConfig is asked first, so a name that both records had would reach only that one. An
        // unknown key is logged and does not spoil the rest.
        if (!ReadKey(member, init) && !ReadKey(member, user))
            Log::Warning("The settings file has an unknown key: "
                         + QString::fromStdString(std::string(member.Key)));
    }
    RequirePositiveSizes(init);
    RequireKnownEdition(init.Edition);
    InitConfig::Get() = std::move(init);
    UserConfig::Get() = std::move(user);
}

/// Why the file cannot be used, as the message for the user and as the reason alone.
std::optional<std::pair<QString, QString>> TryToReadSettingsFile(const QString& path)
{
    try {
        ReadSettingsFile(path);
        return std::nullopt;
    } catch (const FileError& error) {
        QString reason = QString::fromUtf8(error.what());
        // The screen for the user needs the reason without the path. For the path "/a.json", 7
        // characters long, 9 are cut: the path, the colon and the space.
        if (reason.startsWith(path + ": "))
            reason.remove(0, path.size() + 2);
        return std::pair{QString("Cannot read the settings file ") + error.what(), reason};
    } catch (const JsonError& error) {
        return std::pair{"The settings file " + path + " is malformed: " + error.what(),
                         QString::fromUtf8(error.what())};
    }
}

} // namespace

std::optional<QString> ReadDeploymentSettings(const StartOptions& options)
{
    // Noted before the file is read, so that SettingsFileInUse names the right file even when
    // reading fails.
    s_settingsFileInUse = options.ConfigFile.isEmpty() ? DefaultSettingsFile() : options.ConfigFile;
    s_settingsFileProblem.clear();
    const auto problem =
        options.ConfigFile.isEmpty() ? std::nullopt : TryToReadSettingsFile(options.ConfigFile);
    if (problem && !options.IsConfigFileFound)
        return problem->first;
    // A file that nobody named on this command line must not keep the program from its window, where the
    // sign-in screen tells of it.
    if (problem) {
        Log::Error(problem->first + " The built-in settings hold in its place; the file stays as it is.");
        s_settingsFileProblem = problem->second;
    }

    // Comes after the file, so that the command line wins.
    if (!options.AccountServer.isEmpty())
        InitConfig::Get().LicenseWAN = options.AccountServer;

    // A reference, so the choice from the command line is also what InitConfig holds from here on.
    QString& edition = InitConfig::Get().Edition;
    if (!options.Edition.isEmpty())
        edition = options.Edition;
    // Checked again because the file's own check has seen neither the command line's edition nor
    // the built-in one.
    if (edition != "mobile" && edition != "desktop")
        return "The edition must be \"mobile\" or \"desktop\", not \"" + edition + "\".";
    Static::IsMobile = edition == "mobile";
    return std::nullopt;
}

std::optional<QString> ApplyDeploymentSettings(const StartOptions& options)
{
    if (auto problem = ReadDeploymentSettings(options))
        return problem;
    try {
        // The paths used below come from PathOf, so it must learn the data folder first. The
        // preference store is opened last, when the folders exist.
        PathOf::Initialize(options.DataDir);
        DataFolderJobs::TidyUp();
        PathOf::CreatePaths();
    } catch (const FileError& error) {
        return QString::fromUtf8(error.what());
    }
    Preferences::Open(PathOf::PreferencesFile);
    return std::nullopt;
}

QString SettingsFileProblem()
{
    return s_settingsFileProblem;
}

QString DefaultSettingsFile()
{
    // The generic location carries no application name, so the folders are spelled out here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + "/Dravik/velanto/settings.json";
}

QString SettingsFileInUse()
{
    // The path is empty until ReadDeploymentSettings has run.
    return s_settingsFileInUse.isEmpty() ? DefaultSettingsFile() : s_settingsFileInUse;
}

std::optional<QString> UseLocalServer(const QString& address)
{
    InitConfig& config = InitConfig::Get();
    try {
        const JsonDocument document = ReadSettingsObject(SettingsFileInUse());
        for (const JsonMember member : document.Root().Members()) {
            // Other keys are passed over, so an edition or a resolution changed in the file does
            // not reach the running program.
            if (member.Key == "RuneToken" || member.Key == "LoginSalt")
                ReadKey(member, config);
        }
    } catch (const std::exception& error) {
        return "Cannot read the settings file " + SettingsFileInUse() + ": "
               + QString::fromUtf8(error.what());
    }
    // Reached only when the file could be read; after an error the earlier address stays.
    config.LicenseWAN = address;
    return std::nullopt;
}

} // namespace Dravik::VelantoConnect
