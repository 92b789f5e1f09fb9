#pragma once

#include "core/config/DataServerConfig.h"
#include "core/config/ImageResolution.h"
#include "core/config/TileServiceSettings.h"
#include "core/config/VersionInfo.h"
#include "platform/loop/Event.h"

#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

/// The deployment's settings: these defaults, overlaid by the settings file (DeploymentSettings.h). A field
/// that is named in JSON_FIELDS is a key of that file. No secret has a default.
struct InitConfig
{
    /// "mobile" or "desktop". The default is the edition that this build was made for.
    QString Edition = BuiltEdition();
    VelantoConnect::VersionInfo VersionInfo;
    int DataModelVersion = 3;
    bool IsLanguageOptionDisabled = false;
    bool IsDefaultTurkish = false;

    /// The base address of the account server.
    QString LicenseWAN;
    bool UseTestServer = false;
    bool UseOldVersion = false;
    DataServerConfig TestServerConfig;
    /// The application token.
    QString RuneToken;
    QString LoginSalt;
    /// Unlocks developer mode. While it is empty, nothing does.
    QString DeveloperCode;

    ImageResolution ResolutionHigh{1920, 1080};
    ImageResolution ResolutionNormal{1280, 720};
    ImageResolution ResolutionLow{960, 540};
    /// In MB. Signing in replaces it with the data server's limit.
    float MaxSizePerFileInitial = 100;
    int ParallelDownloadLimit_Low = 10;
    int ParallelDownloadLimit_Normal = 20;
    int ParallelDownloadLimit_High = 30;
    int ParallelDownloadLimit_MobileDivide = 2;
    int TileResolution = 256;
    bool TableSources = false;

    TileServiceSettings TileServices;
    QString GeocoderAddress = "https://nominatim.openstreetmap.org";
    QString CatalogueAddress;
    QString SurveyAddress;
    QString ErpServiceUrl;
    QString ErpRequestNamespace;
    QString ErpResponseNamespace;

    // clang-format off
    JSON_FIELDS(Edition, VersionInfo, DataModelVersion, IsLanguageOptionDisabled, IsDefaultTurkish,
                LicenseWAN, UseTestServer, UseOldVersion, TestServerConfig, RuneToken, LoginSalt, DeveloperCode,
                ResolutionHigh, ResolutionNormal, ResolutionLow, MaxSizePerFileInitial,
                ParallelDownloadLimit_Low, ParallelDownloadLimit_Normal, ParallelDownloadLimit_High,
                ParallelDownloadLimit_MobileDivide, TileResolution, TableSources,
                TileServices, GeocoderAddress, CatalogueAddress, SurveyAddress,
                ErpServiceUrl, ErpRequestNamespace, ErpResponseNamespace)
    // clang-format on

    static InitConfig& Get();

    /// The edition that the build's VELANTO_EDITION names: "desktop" unless it was made for mobile devices.
    static QString BuiltEdition();

    /// The interface language. Until the user picks one, it follows the system's.
    static bool IsTurkish();
    static void SetIsTurkish(bool isTurkish);
    static inline Event<> OnLanguageChanged;

    /// What the user's settings select from the presets above.
    static int ParallelDownloadLimit();
    static const ImageResolution& ImageResolutionLimit();

private:
    static inline std::optional<bool> s_isTurkish;
};

} // namespace Dravik::VelantoConnect
