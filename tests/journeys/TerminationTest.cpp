#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "storage/presents/PresentFiles.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/app/RealProgram.h"
#include "support/map/FakeTileServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The size in which the program opens its window.
constexpr QSize WindowSize(1600, 900);

/// The application as its own process, signing in at the local server and fetching tiles from the fake.
void StartProgram(RealProgram& program, const LocalServerFixture& server, const FakeTileServer& tiles)
{
    const QString settingsFile = TempFolder() + "/program-settings.json";
    const QJsonObject settings{{"LicenseWAN", server.Url()},
                               {"RuneToken", InitConfig::Get().RuneToken},
                               {"LoginSalt", InitConfig::Get().LoginSalt},
                               {"TileServices", QJsonObject{{"OpenStreetMap", tiles.Url()}}}};
    if (!WriteFileSafely(settingsFile, QJsonDocument(settings).toJson()))
        throw std::runtime_error("The settings file cannot be written.");
    program.Start(QCoreApplication::applicationDirPath() + "/velanto",
                  {"--config", settingsFile, "--data-dir", TempFolder() + "/device", "--edition", "desktop"});
}

struct Controls
{
    QPoint Password;
    QPoint Presentation;
    QPoint SceneName;
    QPoint AddScene;
};

/// Runs in this process leave a presentation on the device, and show where the program has its controls.
Controls Rehearse(const LocalServerFixture& server, const TestUser& user, int& presentId)
{
    const AppSetup setup{.WindowSize = WindowSize};
    Controls controls;
    {
        const EditingApp app(server, setup, {}, user);
        presentId = Static::ActivePresent->Id;
        app.Press(Qt::Key_Down);
        controls.SceneName = app.CenterOf(STR::SceneName());
        controls.AddScene = app.CenterOf("Add scene");
        app.Click("Home");
        app.WaitForHome();
        controls.Presentation = app.CenterOf("presentation:Tour");
    }
    const AppDriver app(setup);
    InitConfig::Get().LicenseWAN = server.Url();
    if (!app.Find("Password"))
        app.Click("Sign In");
    controls.Password = app.CenterOf("Password");
    return controls;
}

TEST(Termination, SigtermKeepsEditsThatWereNotWrittenYet)
{
    const TestUser user{
        .Mail = "deniz@example.org", .Name = "Deniz", .Surname = "Ak", .Password = "secret123"};
    const FakeTileServer tiles;
    const LocalServerFixture server({user});
    int presentId = 0;
    const Controls controls = Rehearse(server, user, presentId);
    // The newest that the program wrote: this process has nobody signed in, and so would not read the edits.
    const auto nameOnDevice = [&] {
        const PresentData named{.Id = presentId};
        PresentData stored;
        const bool isEdited = FileManager::IsFileExist(CachePath(named));
        return FileManager::FromStoredJson(stored, isEdited ? CachePath(named) : Path(named))
                   ? stored.GetScenes().front()->Name
                   : QString();
    };
    const auto isRequested = [&](const QByteArray& path) {
        return [&server, path, before = server.RequestCount(path)] {
            return server.RequestCount(path) > before;
        };
    };

    RealProgram program(WindowSize);
    StartProgram(program, server, tiles);
    const auto enter = [&](QPoint field, const QString& text) {
        program.Click(field);
        program.Enter(text);
    };
    ASSERT_TRUE(
        RepeatUntil([&] { enter(controls.Password, user.Password); }, isRequested("/api/present/infolist")));
    // Edits reach the device at most every half minute on their own, and a name that is already set is no
    // edit: the attempt that gets through must write it itself, as the user does with Ctrl+S.
    const auto openAndRename = [&] {
        program.Click(controls.Presentation);
        program.Press("Up");
        enter(controls.SceneName, "written");
        program.Press("ctrl+s");
    };
    ASSERT_TRUE(RepeatUntil(openAndRename, [&] { return nameOnDevice() == "written"; }));
    // The name may have reached the device before the program took the Ctrl+S, which it does on a later frame
    // than the field gets its keys: that save must not catch the next name half typed.
    (void)StepUntil([] { return false; }, 2);

    // The request for a new scene shows that the program has got past the keys before it.
    enter(controls.SceneName, "unwritten");
    ASSERT_TRUE(RepeatUntil([&] { enter(controls.AddScene, "another"); }, isRequested("/api/scene/new")));
    ASSERT_EQ(nameOnDevice(), "written");

    EXPECT_EQ(program.Terminate(), 0);
    EXPECT_EQ(nameOnDevice(), "unwritten");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
