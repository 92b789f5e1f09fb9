/*
 * Checks how settings reach the program: from a JSON file at start, from stored preferences and
 * from the system language. The deployment tests write a file into the temporary folder, apply it,
 * then read the shared state in InitConfig, UserConfig and Static. A start that succeeds returns
 * no value, while one that fails returns the complaint as text. The later tests put values into
 * Preferences or change the default locale first, then ask the accessors what they make of them.
 */
#include "core/config/DeploymentSettings.h"
#include "core/config/InitConfig.h"
#include "core/config/UserConfig.h"
#include "core/files/FileManager.h"
#include "core/settings/KeyboardSettings.h"
#include "core/settings/MapSettings.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

// Folds the optional complaint into one string, so a test can compare a good start with "started"
// and search a failed one for its message.
QString StartWith(const QString& settings, const QString& edition = {})
{
    const QString file = TempFolder() + "/settings.json";
    FileManager::WriteAllText(file, settings);
    return ApplyDeploymentSettings({file, TempFolder() + "/data", edition}).value_or("started");
}

} // namespace

TEST(DeploymentSettings, OverlayTheDefaults)
{
    // The file gives only a width, so the height keeps its default and the resolution reads
    // 100x540. The misspelt key "Tpyo" does not stop the start, but it has to show up in the log.
    ASSERT_EQ(StartWith(R"({"Edition": "desktop", "ResolutionLow": {"Width": 100}, "DefaultTileProvider": 4,
                           "TileServices": {"ReleaseCredentials": {"Here": {"AppId": "id"}}}, "Tpyo": 1})"),
              "started");
    EXPECT_FALSE(Static::IsMobile);
    EXPECT_EQ(InitConfig::Get().ResolutionLow.ToString(), "100x540");
    EXPECT_EQ(InitConfig::Get().TileServices.ReleaseCredentials.Here.AppId, "id");
    EXPECT_EQ(UserConfig::Get().DefaultTileProvider, 4);
    EXPECT_EQ(InitConfig::ParallelDownloadLimit(), 20);
    EXPECT_TRUE(LogContains("Tpyo"));

    // The edition passed as an option beats the one in the file. As a mobile edition the download
    // limit drops from 20 to 10.
    ASSERT_EQ(StartWith(R"({"Edition": "desktop"})", "mobile"), "started");
    EXPECT_EQ(InitConfig::ParallelDownloadLimit(), 10);
}

TEST(DeploymentSettings, TheEditionIsTheCommandLinesElseTheFilesElseTheOneTheBuildWasMadeFor)
{
    // This build is made for a desktop.
    EXPECT_EQ(InitConfig::BuiltEdition(), "desktop");
    const struct
    {
        QString Settings;
        QString Option;
        QString Edition;
    } cases[] = {
        {"", "", "desktop"},
        {"{}", "", "desktop"},
        {"{}", "mobile", "mobile"},
        {R"({"Edition": "mobile"})", "", "mobile"},
        {R"({"Edition": "mobile"})", "desktop", "desktop"},
    };
    const QString file = TempFolder() + "/settings.json";
    for (const auto& [settings, option, edition] : cases) {
        // The configuration is shared by the whole process. Without this reset, an edition set by
        // one case would still stand when the next case expects the built one.
        InitConfig::Get() = {};
        FileManager::WriteAllText(file, settings);
        // A case without settings text names no file at all, which differs from naming a file that
        // holds an empty object.
        const StartOptions options{.ConfigFile = settings.isEmpty() ? QString() : file, .Edition = option};
        ASSERT_EQ(ReadDeploymentSettings(options), std::nullopt) << qPrintable(settings);
        EXPECT_EQ(InitConfig::Get().Edition, edition) << qPrintable(settings + ' ' + option);
        EXPECT_EQ(Static::IsMobile, edition == "mobile") << qPrintable(settings + ' ' + option);
    }
}

TEST(DeploymentSettings, SayWhatIsWrong)
{
    // The cases go from text that is no JSON, through JSON of the wrong shape, to single keys with
    // a wrong type, an unknown name or a number below the minimum. The complaint quotes the
    // offending key or value.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "is malformed"},
        {"[]", "one JSON object"},
        {R"({"UseTestServer": [1]})", "\"UseTestServer\""},
        {R"({"Edition": "tablet"})", "not \"tablet\""},
        {R"({"ParallelDownloadLimit_MobileDivide": 0})", "at least 1"},
    };
    const QString file = TempFolder() + "/file";
    // The order matters: the path does not exist yet, so reading it fails. The next line creates
    // it as a plain file, and using it as the data folder then fails because no folder can be made
    // there.
    EXPECT_TRUE(ApplyDeploymentSettings({file})->startsWith("Cannot read the settings file"));
    FileManager::WriteAllText(file, "");
    EXPECT_TRUE(ApplyDeploymentSettings({{}, file})->startsWith("Cannot create"));
    for (const auto& [settings, complaint] : cases)
        EXPECT_TRUE(StartWith(settings).contains(complaint)) << settings;
}

TEST(DeploymentSettings, AFileFoundAtItsUsualPlaceThatCannotBeReadLeavesTheBuiltInSettingsAndItself)
{
    const QString file = TempFolder() + "/found.json";
    const QString folder = TempFolder() + "/folder.json";
    // A folder stands where the settings file is expected, so opening it as a file fails even
    // though the path exists.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The JSON cases put valid keys before the fault. A reader that applied keys as it went would
    // leave those values behind, which the checks on LicenseWAN and DefaultTileProvider would
    // catch.
    const struct
    {
        QString Path;
        QByteArray Content;
        QString Reason;
    } cases[] = {
        {file, R"({"LicenseWAN": "http://127.0.0.1:9", "DefaultTileProvider": 2,)", ""},
        {file, R"({"LicenseWAN": "http://127.0.0.1:9", "DefaultTileProvider": 2, "TileResolution": 0})",
         "at least 1"},
        {file, R"({"LicenseWAN": "http://127.0.0.1:9", "DefaultTileProvider": 2, "UseTestServer": [1]})",
         "\"UseTestServer\""},
        {file, R"({"LicenseWAN": "http://127.0.0.1:9", "DefaultTileProvider": 2, "Edition": "tablet"})",
         "not \"tablet\""},
        {folder, {}, ""},
    };
    for (const auto& [path, content, reason] : cases) {
        if (!content.isEmpty())
            ASSERT_TRUE(WriteFileSafely(path, content));
        // IsConfigFileFound marks a file that nobody asked for by name. Its faults are kept in
        // SettingsFileProblem and the start goes on, whereas the same path without the flag,
        // further down, makes the start fail.
        const StartOptions found{
            .ConfigFile = path, .DataDir = TempFolder() + "/data", .IsConfigFileFound = true};
        EXPECT_EQ(ApplyDeploymentSettings(found), std::nullopt) << content.constData();
        EXPECT_FALSE(SettingsFileProblem().isEmpty()) << content.constData();
        EXPECT_TRUE(SettingsFileProblem().contains(reason)) << qPrintable(SettingsFileProblem());
        EXPECT_FALSE(SettingsFileProblem().contains(path)) << "The notice names the file itself.";
        // None of it holds, not even the keys before the fault.
        EXPECT_EQ(InitConfig::Get().LicenseWAN, "");
        EXPECT_EQ(UserConfig::Get().DefaultTileProvider, 0);
        // The user's broken file must stay byte for byte as it was, so that it can still be
        // repaired by hand.
        if (!content.isEmpty())
            EXPECT_EQ(ReadWholeFile(path), content);
        EXPECT_TRUE(LogContains(path));

        // Named on the command line, the same file keeps the program from starting.
        const StartOptions named{.ConfigFile = path, .DataDir = TempFolder() + "/data"};
        EXPECT_NE(ApplyDeploymentSettings(named), std::nullopt);
    }
    // A readable file at the same path must clear the problem left by the failed starts above and
    // take effect again.
    const StartOptions good{.ConfigFile = file, .DataDir = TempFolder() + "/data", .IsConfigFileFound = true};
    ASSERT_TRUE(WriteFileSafely(file, R"({"DefaultTileProvider": 2})"));
    EXPECT_EQ(ApplyDeploymentSettings(good), std::nullopt);
    EXPECT_EQ(SettingsFileProblem(), "");
    EXPECT_EQ(UserConfig::Get().DefaultTileProvider, 2);
}

TEST(Language, ATurkishSystemIsFollowedWithoutStoringAChoice)
{
    QLocale::setDefault(QLocale("tr_TR"));
    EXPECT_TRUE(InitConfig::IsTurkish());
    EXPECT_FALSE(Preferences::HasKey("LANGUAGE_PREF_KEY"));

    // With the language option disabled the answer is false, although the locale is still Turkish.
    InitConfig::Get().IsLanguageOptionDisabled = true;
    EXPECT_FALSE(InitConfig::IsTurkish());
}

TEST(Language, AnyOtherSystemStoresEnglish)
{
    // Here merely asking for the language writes the preference, while the Turkish case above
    // leaves the key absent.
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_FALSE(InitConfig::IsTurkish());
    EXPECT_EQ(Preferences::GetInt("LANGUAGE_PREF_KEY"), 1);
}

TEST(UserSettings, AValueOutOfRangeIsLoggedAndReadAsItsDefault)
{
    // Three of these values are refused and read as defaults: 7 gives a width of 1920, -1 gives
    // Scale and a duration of 0 gives 5. The easing 37 is in range and comes back as stored.
    Preferences::SetInt("ImageResolutionLimit", 7);
    Preferences::SetInt("DefaultAnimationType", -1);
    Preferences::SetInt("FixedPointEasing", 37);
    Preferences::SetFloat("MaxCameraDuration", 0);

    EXPECT_EQ(InitConfig::ImageResolutionLimit().Width, 1920);
    EXPECT_EQ(UserSettings::DefaultAnimationType(), MediaAnimationType::Scale);
    EXPECT_EQ(UserSettings::FixedPointEasing(), Ease{37});
    EXPECT_EQ(MapSettings::MaxCameraDuration(), 5);
    EXPECT_TRUE(LogContains("ImageResolutionLimit"));
}

TEST(KeyboardSettings, ReboundKeysAreStoredOnTopOfTheDefaults)
{
    // The selection is looked up anew on each use, so the checks after Load see what the session
    // holds then and not an older reference.
    const auto right = []() -> KeySelection& { return KeyboardSettings::KeySession().KeySelections.at(1); };
    // The right arrow ends up in the second slot and the first slot becomes None, so one key does
    // not fill both. Binding Delete afterwards does not displace it.
    right().Bind(false, KeyCode::RightArrow);
    right().Bind(false, KeyCode::Delete);
    KeyboardSettings::Save();
    KeyboardSettings::Load();
    EXPECT_EQ(right().FirstKey, KeyCode::None);
    EXPECT_EQ(right().SecondaryKey, KeyCode::RightArrow);
    EXPECT_EQ(Preferences::GetInt("Right_id_2"), 275);

    // The reset stores the defaults by itself, without a call to Save: code 275, the right arrow,
    // is back under the first slot's key.
    KeyboardSettings::ResetToDefaults();
    EXPECT_EQ(Preferences::GetInt("Right_id_1"), 275);
}

} // namespace Dravik::VelantoConnect
